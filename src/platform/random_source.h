#pragma once

#include <cstdint>

#include "platform/twister_fractions.h"

namespace orvenna::platform {

// The one generator that every random decision of the program draws from.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform single-precision number in [0, 1).
    virtual float next() = 0;
};

// A Mersenne twister giving 24-bit fractions, so every value is exact in a float
// and 1 is never reached.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : fractions_(seed) {}
    float next() override { return fractions_.next(); }

private:
    TwisterFractions fractions_;
};

}  // namespace orvenna::platform
