#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvenna::platform {

// The 32-bit Mersenne twister (the numbers of std::mt19937 for the same seed),
// each number's top 24 bits as a fraction in [0, 1), which a float holds
// exactly. A whole state's worth of numbers is made at a time, in loops the
// compiler keeps tight, so that a draw is a load.
class TwisterFractions {
public:
    explicit TwisterFractions(std::uint32_t seed);
    float next()
    {
        if (taken_ == kStateSize)
            refill();
        return fractions_[taken_++];
    }

private:
    static constexpr std::size_t kStateSize = 624;
    void refill();

    std::array<std::uint32_t, kStateSize> state_;
    std::array<float, kStateSize> fractions_;
    std::size_t taken_ = kStateSize;
};

}  // namespace orvenna::platform
