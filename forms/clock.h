// The run time's clock and its one random-number generator.
#pragma once
#include <cstdint>

namespace forms {

// Seconds since midnight, single precision, restarting at 0 at midnight.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float Timer() = 0;
};

// The program's one generator: each draw gives 0 <= r < 1.
class Random {
public:
    virtual ~Random() = default;
    virtual void Randomize(float seed) = 0;
    virtual float Rnd() = 0;
};

// The classic 24-bit linear congruential generator of the forms run time.
class LcgRandom : public Random {
public:
    void Randomize(float seed) override;
    float Rnd() override;

private:
    std::uint32_t state_ = 0x50000;
};

// A whole number below n from one draw: the integer part of r times n.
inline int drawBelow(Random& random, int n) { return static_cast<int>(random.Rnd() * static_cast<float>(n)); }

}  // namespace forms
