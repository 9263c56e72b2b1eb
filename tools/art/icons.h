// Icon and cursor files: one 32 x 32 image each, with its AND mask.
#pragma once
#include <cstdint>
#include <vector>

#include "forms/surface.h"

namespace art {

// A square image for an icon or a cursor; `shown` marks the pixels that are not see-through.
struct IconImage {
    forms::Surface pixels;
    std::vector<bool> shown;
};

// An .ico file holding the image at 24 bits per pixel.
std::vector<std::uint8_t> encodeIcon(const IconImage& image);
// A .cur file holding the image at 24 bits per pixel, or at 4 bits with the sixteen
// standard colours (each pixel takes the nearest of them).
std::vector<std::uint8_t> encodeCursor(const IconImage& image, int hotX, int hotY, int bitsPerPixel);

// The sixteen standard colours, in their usual order.
const std::vector<forms::Colour>& standardColours();

}  // namespace art
