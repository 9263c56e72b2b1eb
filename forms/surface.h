// Pixel surfaces: the persistent images of picture boxes and forms, and what the
// window shows. Colours go in and out as 0x00BBGGRR, rows top to bottom; inside, a
// surface keeps them as 0x00RRGGBB, the layout of a 32-bit device-independent bitmap,
// so that what it composes is shown without a conversion. Every drawing operation is
// a copy or works channel by channel, so it gives the same pixels in either layout.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forms/colour.h"

namespace forms {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = 0);
    // A surface over pixels someone else owns (a bitmap's bits, 0x00RRGGBB), which must
    // outlive it. A copy of it owns its pixels.
    static Surface over(std::uint32_t* bits, int width, int height);
    Surface(const Surface& o);
    Surface(Surface&& o) noexcept;
    Surface& operator=(const Surface& o);
    Surface& operator=(Surface&& o) noexcept;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour pixel(int x, int y) const { return swapped(data_[static_cast<size_t>(y) * width_ + x]); }
    void setPixel(int x, int y, Colour c) {
        if (contains(x, y)) data_[static_cast<size_t>(y) * width_ + x] = swapped(c);
    }
    // The pixels as a 32-bit bitmap holds them: 0x00RRGGBB, rows top to bottom.
    const std::uint32_t* bits() const { return data_; }
    size_t size() const { return static_cast<size_t>(width_) * height_; }

    void fill(Colour c);
    // Fills the rectangle [left, right) x [top, bottom), clipped to the surface.
    void fillRect(int left, int top, int right, int bottom, Colour c);
    // Mask pen: every pixel of the rectangle becomes the bitwise AND of itself and c.
    void maskRect(int left, int top, int right, int bottom, Colour c);
    // A filled dot of the given radius centred at (cx, cy).
    void fillCircle(int cx, int cy, int radius, Colour c);
    // Copies src with its top-left corner at (x, y); pixels of colour `key` are skipped
    // when `transparent` is set.
    void draw(const Surface& src, int x, int y, bool transparent = false, Colour key = 0);
    // SRCERASE: each destination pixel becomes src AND NOT dest. The source pixel for
    // destination (x, y) is (x + srcX, y + srcY); destinations with no source pixel keep
    // their colour.
    void paintErase(const Surface& src, int srcX, int srcY);

    bool operator==(const Surface& o) const;

private:
    // 0x00BBGGRR <-> 0x00RRGGBB: red and blue change places, both ways.
    static constexpr std::uint32_t swapped(Colour c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
    std::uint32_t* row(int y) { return data_ + static_cast<size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return data_ + static_cast<size_t>(y) * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> own_;  // empty for a surface over someone else's pixels
    std::uint32_t* data_ = nullptr;
};

// Decodes a 24-bit or 32-bit uncompressed device-independent bitmap: either a .bmp file
// (starting "BM") or a bitmap resource (starting with its info header). Throws Failure
// on anything else.
Surface decodeBitmap(const std::vector<std::uint8_t>& bytes);

// Encodes a 24-bit .bmp file (bottom-up rows, padded to four bytes).
std::vector<std::uint8_t> encodeBitmap(const Surface& s);

}  // namespace forms
