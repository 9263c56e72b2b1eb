// Pixel surfaces: the persistent images of picture boxes and forms, and what the
// window shows. Pixels are colours 0x00BBGGRR, rows top to bottom.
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

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void setPixel(int x, int y, Colour c) {
        if (contains(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
    }
    const std::vector<Colour>& pixels() const { return pixels_; }
    std::vector<Colour>& pixels() { return pixels_; }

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

    bool operator==(const Surface& o) const {
        return width_ == o.width_ && height_ == o.height_ && pixels_ == o.pixels_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// Decodes a 24-bit or 32-bit uncompressed device-independent bitmap: either a .bmp file
// (starting "BM") or a bitmap resource (starting with its info header). Throws Failure
// on anything else.
Surface decodeBitmap(const std::vector<std::uint8_t>& bytes);

// Encodes a 24-bit .bmp file (bottom-up rows, padded to four bytes).
std::vector<std::uint8_t> encodeBitmap(const Surface& s);

}  // namespace forms
