#include "forms/clock.h"

#include <cstring>

namespace forms {

void LcgRandom::Randomize(float seed) {
    std::uint32_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    bits ^= bits >> 16;
    state_ = (state_ & 0xFF) | ((bits & 0xFFFF) << 8);
    state_ &= 0xFFFFFF;
}

float LcgRandom::Rnd() {
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace forms
