#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "platform/twister_fractions.h"

namespace orvenna::platform {
namespace {

float fractionOf(std::uint32_t number)
{
    return static_cast<float>(number >> 8) * (1.0f / 16777216.0f);
}

// The standard library's engine is the reference: the same seed must give the
// same numbers, over several refills of the state and for seeds at the edges.
TEST(TwisterFractions, DrawsTheNumbersOfTheStandardEngineInOrder)
{
    for (std::uint32_t seed : {0u, 1u, 7u, 5489u, 0xFFFFFFFFu}) {
        TwisterFractions drawn(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 3000; ++i)
            ASSERT_EQ(drawn.next(), fractionOf(static_cast<std::uint32_t>(reference()))) << "seed " << seed << ", draw " << i;
    }
}

// The standard gives the 10000th number of the default seed.
TEST(TwisterFractions, TheTenThousandthNumberOfTheDefaultSeedIsTheStandardOne)
{
    TwisterFractions drawn(5489u);
    for (int i = 1; i < 10000; ++i)
        drawn.next();
    EXPECT_EQ(drawn.next(), fractionOf(4123659995u));
}

}  // namespace
}  // namespace orvenna::platform
