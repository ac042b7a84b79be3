/*
 * Generates random fractions with the Mersenne twister MT19937. The constructor spreads the seed
 * over the state words; refill() advances the whole state at once, turns each word into a fraction
 * and sets taken_ back to 0 for the new batch.
 */
#include "platform/twister_fractions.h"

namespace orvenna::platform {

namespace {
constexpr std::size_t kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;

std::uint32_t twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far)
{
    const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrix : 0u);
}
}  // namespace

TwisterFractions::TwisterFractions(std::uint32_t seed)
{
    state_[0] = seed;
    for (std::uint32_t i = 1; i < kStateSize; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
}

void TwisterFractions::refill()
{
    constexpr std::size_t n = kStateSize;
    // The update works in place, in three stretches so that no index needs a modulo; later words
    // build on ones already renewed.
    for (std::size_t i = 0; i < n - kShift; ++i)
        state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift]);
    for (std::size_t i = n - kShift; i < n - 1; ++i)
        state_[i] = twist(state_[i], state_[i + 1], state_[i + kShift - n]);
    state_[n - 1] = twist(state_[n - 1], state_[0], state_[kShift - 1]);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t z = state_[i];
        z ^= z >> 11;
        z ^= (z << 7) & 0x9d2c5680u;
        z ^= (z << 15) & 0xefc60000u;
        z ^= z >> 18;
        // The top 24 bits fit a float exactly; the largest result, 16777215 / 16777216, is still
        // below 1.
        fractions_[i] = static_cast<float>(z >> 8) * (1.0f / 16777216.0f);
    }
    taken_ = 0;
}

}  // namespace orvenna::platform
