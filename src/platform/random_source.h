#pragma once

#include <cstdint>
#include <random>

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
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float next() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 engine_;
};

}  // namespace orvenna::platform
