// Colours as the run time builds them: 0x00BBGGRR, red in the low byte.
#pragma once
#include <algorithm>
#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

// A component above 255 counts as 255 (and one below 0 as 0).
constexpr Colour RGB(int red, int green, int blue) {
    auto c = [](int v) { return static_cast<Colour>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return c(red) | (c(green) << 8) | (c(blue) << 16);
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Colour 15 of the standard sixteen-colour palette.
constexpr Colour QBWhite = 0x00FFFFFF;

}  // namespace forms
