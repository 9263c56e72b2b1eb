/*
 * Holds a rectangle of 32-bit pixels, paints and combines such rectangles, and converts them from
 * and to BMP data. The pixels belong either to the surface, in own_, or to the caller of over;
 * data_ points at the ones in use, and the painting code does not need to know which. Copying
 * gives the target pixels of its own, while moving hands over the buffer or the borrowed pointer.
 * Fill, mask and key colours go through swapped first, because pixels are stored in that form.
 */
#include "forms/surface.h"

#include <algorithm>
#include <utility>

#include "forms/failure.h"

namespace forms {

// Negative sizes become 0. size() reads the two dimensions and data_ reads own_, so the members
// must be declared in this order.
Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), own_(size(), swapped(fill)), data_(own_.data()) {}

// The caller keeps ownership: bits must hold width x height pixels without gaps between rows and
// outlive this surface and whatever it is moved into. Null bits give the default surface.
Surface Surface::over(std::uint32_t* bits, int width, int height) {
    Surface s;
    if (!bits) return s;
    s.width_ = std::max(0, width), s.height_ = std::max(0, height);
    s.data_ = bits;
    return s;
}

// Reads through o.data_ and not o.own_, which is empty when the source borrows its pixels.
Surface::Surface(const Surface& o)
    : width_(o.width_), height_(o.height_), own_(o.data_, o.data_ + o.size()), data_(own_.data()) {}

// An empty own_ after the move marks a borrowed source, whose pointer is taken over; otherwise
// data_ must point into the vector now held here. The source ends up with no size and no pixels.
Surface::Surface(Surface&& o) noexcept
    : width_(std::exchange(o.width_, 0)), height_(std::exchange(o.height_, 0)), own_(std::move(o.own_)),
      data_(own_.empty() ? o.data_ : own_.data()) {
    o.own_.clear();
    o.data_ = nullptr;
}

Surface& Surface::operator=(const Surface& o) {
    // Into its own pixels, whose room is kept for the next copy of the same size.
    if (this != &o) {
        own_.assign(o.data_, o.data_ + o.size());
        // Taken again after each assign, which may move the buffer. A surface that borrowed its
        // pixels owns them from here on and no longer writes to the caller's memory.
        data_ = own_.data();
        width_ = o.width_, height_ = o.height_;
    }
    return *this;
}

Surface& Surface::operator=(Surface&& o) noexcept {
    // Without this test a move onto itself would set both dimensions to 0 and drop the pixels.
    if (this != &o) {
        width_ = std::exchange(o.width_, 0), height_ = std::exchange(o.height_, 0);
        own_ = std::move(o.own_);
        data_ = own_.empty() ? o.data_ : own_.data();
        o.own_.clear();
        o.data_ = nullptr;
    }
    return *this;
}

bool Surface::operator==(const Surface& o) const {
    // The sizes are compared first, as std::equal reads as many pixels from o as this surface has.
    return width_ == o.width_ && height_ == o.height_ && std::equal(data_, data_ + size(), o.data_);
}

void Surface::fill(Colour c) { std::fill_n(data_, size(), swapped(c)); }

// The right and bottom edges are left out. Clipping can leave left at or past right, which ends
// the call; an empty height just gives the loop no rows.
void Surface::fillRect(int left, int top, int right, int bottom, Colour c) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width_), bottom = std::min(bottom, height_);
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) std::fill_n(row(y) + left, right - left, swapped(c));
}

void Surface::maskRect(int left, int top, int right, int bottom, Colour c) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width_), bottom = std::min(bottom, height_);
    if (left >= right) return;
    const std::uint32_t mask = swapped(c);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* r = row(y);
        // Keeps the bits set in both: a channel of F0 under a mask of 3C becomes 30, white leaves
        // the colour as it is and black clears it.
        for (int x = left; x < right; ++x) r[x] &= mask;
    }
}

void Surface::fillCircle(int cx, int cy, int radius, Colour c) {
    // Slightly more than radius squared, for a rounder outline: radius 2 gives the limit 6, so
    // offset (2, 1) with 5 is in and (2, 2) with 8 is out, making rows of 3, 5, 5, 5 and 3 pixels.
    // Radius 0 paints one pixel.
    const int limit = radius * (radius + 1);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= limit) setPixel(cx + dx, cy + dy, c);
}

void Surface::draw(const Surface& src, int x, int y, bool transparent, Colour key) {
    // Row by row, clipped; a keyed copy skips the pixels of the key colour.
    const int left = std::max(0, x), right = std::min(width_, x + src.width());
    if (left >= right) return;
    const std::uint32_t skipped = swapped(key);
    for (int sy = std::max(0, -y); sy < src.height() && y + sy < height_; ++sy) {
        // left - x is the number of source columns cut off: drawn at x = -3, a source 10 wide
        // starts at its column 3 and fills columns 0 to 6, if the target is that wide.
        const std::uint32_t* from = src.row(sy) + (left - x);
        std::uint32_t* to = row(y + sy) + left;
        if (!transparent) {
            std::copy_n(from, right - left, to);
            continue;
        }
        for (int i = 0; i < right - left; ++i)
            if (from[i] != skipped) to[i] = from[i];
    }
}

// Pixel (x, y) is combined with source pixel (x + srcX, y + srcY); where the source has no such
// pixel, the target keeps its own.
void Surface::paintErase(const Surface& src, int srcX, int srcY) {
    for (int y = 0; y < height_; ++y) {
        const int sy = y + srcY;
        if (sy < 0 || sy >= src.height()) continue;
        const std::uint32_t* from = src.row(sy);
        std::uint32_t* to = row(y);
        for (int x = 0; x < width_; ++x) {
            const int sx = x + srcX;
            if (sx < 0 || sx >= src.width()) continue;
            // Source and inverted target, with the top byte cleared: a source channel of F0 over
            // 3C gives F0 & C3 = C0. A black target takes the source colour and a white one turns
            // black.
            to[x] = from[sx] & ~to[x] & 0x00FFFFFFu;
        }
    }
}

namespace {
std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
    if (at + 4 > b.size()) throw Failure("bitmap truncated");
    // The highest byte is widened before the shift, since a value of 128 or more moved up by 24
    // does not fit a signed int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, size_t at) {
    if (at + 2 > b.size()) throw Failure("bitmap truncated");
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
}  // namespace

// Takes a whole BMP file or a bitmap that starts at its info header, told apart by the letters BM.
// Sizes and offsets are checked before the pixel loop, which then reads without further tests.
Surface decodeBitmap(const std::vector<std::uint8_t>& bytes) {
    size_t info = 0;
    size_t bitsAt = 0;
    const bool file = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    if (file) {
        info = 14;
        bitsAt = le32(bytes, 10);
    }
    const std::uint32_t headerSize = le32(bytes, info);
    if (headerSize < 40) throw Failure("unsupported bitmap header");
    const std::int32_t width = static_cast<std::int32_t>(le32(bytes, info + 4));
    const std::int32_t rawHeight = static_cast<std::int32_t>(le32(bytes, info + 8));
    const int bpp = le16(bytes, info + 14);
    const std::uint32_t compression = le32(bytes, info + 16);
    if ((bpp != 24 && bpp != 32) || (compression != 0 && !(compression == 3 && bpp == 32)))
        throw Failure("unsupported bitmap format");
    // INT32_MIN is tested before std::abs, which cannot represent its result. The limits also keep
    // the size arithmetic below from overflowing.
    if (width < 0 || width > 16384 || rawHeight == INT32_MIN || std::abs(rawHeight) > 16384)
        throw Failure("bitmap too large");
    if (headerSize > bytes.size()) throw Failure("bitmap truncated");
    // Without a file header the pixels follow the info header directly, or come after three 4-byte
    // colour masks when a 40-byte header announces them.
    if (!file) bitsAt = info + headerSize + (compression == 3 && headerSize == 40 ? 12 : 0);
    const bool bottomUp = rawHeight > 0;
    const int height = std::abs(rawHeight);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and a stride of
    // 16.
    const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    // The first test keeps the subtraction in the second from wrapping round.
    if (bitsAt > bytes.size() || stride * static_cast<size_t>(height) > bytes.size() - bitsAt)
        throw Failure("bitmap truncated");
    Surface s(width, height);
    const int step = bpp / 8;
    for (int row = 0; row < height; ++row) {
        // A positive height means the bottom row is stored first, so stored row 0 of 10 goes to y
        // = 9.
        const int y = bottomUp ? height - 1 - row : row;
        const std::uint8_t* p = bytes.data() + bitsAt + stride * row;
        for (int x = 0; x < width; ++x, p += step) s.setPixel(x, y, RGB(p[2], p[1], p[0]));
    }
    return s;
}

// Writes a 24-bit file that decodeBitmap reads back; the pixels start at byte 54, after a 14-byte
// file header and a 40-byte info header.
std::vector<std::uint8_t> encodeBitmap(const Surface& s) {
    const size_t stride = ((static_cast<size_t>(s.width()) * 24 + 31) / 32) * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * s.height());
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + imageSize);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(s.width()));
    put32(b, static_cast<std::uint32_t>(s.height()));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, imageSize);
    // Horizontal and vertical resolution in pixels per metre, about 96 per inch.
    put32(b, 3780);
    put32(b, 3780);
    put32(b, 0);
    put32(b, 0);
    // The positive height written above promises the bottom row first.
    for (int y = s.height() - 1; y >= 0; --y) {
        size_t written = 0;
        for (int x = 0; x < s.width(); ++x, written += 3) {
            const Colour c = s.pixel(x, y);
            b.push_back(static_cast<std::uint8_t>(blueOf(c)));
            b.push_back(static_cast<std::uint8_t>(greenOf(c)));
            b.push_back(static_cast<std::uint8_t>(redOf(c)));
        }
        // Fills the row up to the stride, or the next row would start at the wrong byte.
        for (; written < stride; ++written) b.push_back(0);
    }
    return b;
}

}  // namespace forms
