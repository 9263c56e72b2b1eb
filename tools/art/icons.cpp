/*
 * Builds the bytes of an icon or cursor file in memory, with one square image in it. The two
 * public encoders choose the file type and colour depth and pass the work to one shared routine,
 * which checks the image, works out the sizes, and then appends the headers, palette, colour rows
 * and mask in file order. At 4 bits a pixel the colours are matched to a fixed table of 16, which
 * is also written out as the palette, so both must use the same order. Nothing is written to disk,
 * and an unsuitable image or depth throws std::invalid_argument.
 */
#include "tools/art/icons.h"

#include <stdexcept>

namespace art {
namespace {

// Low byte first, as the format requires, whatever the byte order of the machine: 0x0118 becomes
// 18 01.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Picks the smallest squared distance in red, green and blue. (200, 200, 200) is 3 * 64 = 192 away
// from (192, 192, 192) and gets index 7. On a tie the lower index wins, as only a smaller distance
// replaces the best.
int nearestStandard(forms::Colour c) {
    const auto& pal = standardColours();
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < pal.size(); ++i) {
        const long dr = forms::redOf(c) - forms::redOf(pal[i]), dg = forms::greenOf(c) - forms::greenOf(pal[i]),
                   db = forms::blueOf(c) - forms::blueOf(pal[i]);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = static_cast<int>(i);
    }
    return best;
}

// ICONDIR, one ICONDIRENTRY, then the image: BITMAPINFOHEADER (twice the height, for the
// colour bits and the mask), the palette if any, the colour bits and the AND mask.
std::vector<std::uint8_t> encode(const IconImage& image, int type, int hotX, int hotY, int bpp) {
    const forms::Surface& s = image.pixels;
    const int w = s.width(), h = s.height();
    // The directory entry has one byte each for width and height, hence the limit of 255. The mask
    // needs one entry per pixel, row by row from the top.
    if (w != h || w <= 0 || w > 255 || image.shown.size() != static_cast<size_t>(w) * h)
        throw std::invalid_argument("icon image must be square and carry a mask");
    const int paletteSize = bpp == 4 ? 16 : 0;
    // Rows are padded to whole 32-bit words. A width of 33 at 4 bits is 132 bits, which makes 5
    // words or 20 bytes.
    const size_t colourStride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    const size_t maskStride = ((static_cast<size_t>(w) + 31) / 32) * 4;
    // For 32 by 32 at 4 bits: 40 + 64 + (16 + 4) * 32 = 744 bytes. The entry stores this size
    // ahead of the image, so it must match what is appended below.
    const std::uint32_t imageBytes =
        static_cast<std::uint32_t>(40 + paletteSize * 4 + (colourStride + maskStride) * h);

    std::vector<std::uint8_t> b;
    put16(b, 0);
    put16(b, static_cast<unsigned>(type));
    put16(b, 1);
    b.push_back(static_cast<std::uint8_t>(w));
    b.push_back(static_cast<std::uint8_t>(h));
    b.push_back(static_cast<std::uint8_t>(paletteSize));
    b.push_back(0);
    // The same two fields mean different things: planes and depth in an icon, the hot spot in a
    // cursor.
    if (type == 1) {
        put16(b, 1);  // planes
        put16(b, static_cast<unsigned>(bpp));
    } else {
        put16(b, static_cast<unsigned>(hotX));
        put16(b, static_cast<unsigned>(hotY));
    }
    put32(b, imageBytes);
    // The image starts right after the 6 bytes of the ICONDIR and the 16 of the single entry.
    put32(b, 22);

    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(2 * h));
    put16(b, 1);
    put16(b, static_cast<unsigned>(bpp));
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>((colourStride + maskStride) * h));
    put32(b, 0);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(paletteSize));
    put32(b, 0);
    for (int i = 0; i < paletteSize; ++i) {
        const forms::Colour c = standardColours()[i];
        b.push_back(static_cast<std::uint8_t>(forms::blueOf(c)));
        b.push_back(static_cast<std::uint8_t>(forms::greenOf(c)));
        b.push_back(static_cast<std::uint8_t>(forms::redOf(c)));
        b.push_back(0);
    }
    // The see-through pixels are black in the colour bits, so the screen shows through unchanged.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourStride, 0);
        for (int x = 0; x < w; ++x) {
            const bool shown = image.shown[static_cast<size_t>(y) * w + x];
            const forms::Colour c = shown ? s.pixel(x, y) : 0;
            if (bpp == 24) {
                row[x * 3] = static_cast<std::uint8_t>(forms::blueOf(c));
                row[x * 3 + 1] = static_cast<std::uint8_t>(forms::greenOf(c));
                row[x * 3 + 2] = static_cast<std::uint8_t>(forms::redOf(c));
            } else {
                // Index 0 must be black in the standard colours, or see-through pixels would tint
                // the screen.
                const int index = shown ? nearestStandard(c) : 0;
                // Two pixels share a byte, the left one in the high half. Index 7 at x = 4 and 12
                // at x = 5 give 0x7C in row[2].
                row[x / 2] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskStride, 0);
        // A set bit marks a see-through pixel, with the leftmost pixel in the highest bit: x = 10
        // sets 0x20 in row[1].
        for (int x = 0; x < w; ++x)
            if (!image.shown[static_cast<size_t>(y) * w + x]) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

}  // namespace

// The position in this list is the pixel value written at 4 bits, and encode reads exactly 16
// entries, so neither the order nor the count can change freely. The list is built once, and the
// reference stays valid.
const std::vector<forms::Colour>& standardColours() {
    static const std::vector<forms::Colour> colours = {
        forms::RGB(0, 0, 0),       forms::RGB(128, 0, 0),   forms::RGB(0, 128, 0),   forms::RGB(128, 128, 0),
        forms::RGB(0, 0, 128),     forms::RGB(128, 0, 128), forms::RGB(0, 128, 128), forms::RGB(192, 192, 192),
        forms::RGB(128, 128, 128), forms::RGB(255, 0, 0),   forms::RGB(0, 255, 0),   forms::RGB(255, 255, 0),
        forms::RGB(0, 0, 255),     forms::RGB(255, 0, 255), forms::RGB(0, 255, 255), forms::RGB(255, 255, 255)};
    return colours;
}

std::vector<std::uint8_t> encodeIcon(const IconImage& image) { return encode(image, 1, 0, 0, 24); }

std::vector<std::uint8_t> encodeCursor(const IconImage& image, int hotX, int hotY, int bitsPerPixel) {
    // The shared routine packs any depth other than 24 as 4 bits, so other depths have to be
    // stopped here.
    if (bitsPerPixel != 4 && bitsPerPixel != 24) throw std::invalid_argument("cursor depth must be 4 or 24");
    return encode(image, 2, hotX, hotY, bitsPerPixel);
}

}  // namespace art
