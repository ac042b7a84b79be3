#include <gtest/gtest.h>

#include <limits>

#include "wall_clock/scaled_time.h"

namespace orvenna {
namespace {

TEST(ScaledTime, SpeedsUpAnyUptimeACounterCanHoldWithoutOverflow)
{
    struct Case {
        std::int64_t ticks;
        std::int64_t ticksPerSecond;
        int rate;
        std::int64_t ms;
    };
    constexpr std::int64_t kNs = 1'000'000'000;
    const Case cases[] = {
        {1'500'000'000, kNs, 1, 1'500},
        {1'500'000'000, kNs, 600, 900'000},
        {1, kNs, 600, 0},          // 0.0006 ms, rounded down
        {999'999, kNs, 600, 599},  // 599.9994 ms
        // 180 days at 600: nanoseconds times the rate would not fit in 64 bits.
        {180LL * 86'400 * kNs, kNs, 600, 9'331'200'000'000},
        // The largest count of nanoseconds, some 292 years.
        {std::numeric_limits<std::int64_t>::max(), kNs, 600, 5'534'023'222'112'865},
        // A thousand years of a 10 MHz performance counter.
        {315'360'000'000'000'000, 10'000'000, 600, 18'921'600'000'000'000},
        // A counter at 3.579545 MHz, 10.49999986 s.
        {37'585'222, 3'579'545, 1, 10'499},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledMs(c.ticks, c.ticksPerSecond, c.rate), c.ms) << c.ticks << " at " << c.ticksPerSecond;
}

TEST(ScaledTime, RoundsTheRealDelayUp)
{
    // A part of a real millisecond still needs a whole one, or the wake-up would come early.
    struct Case {
        std::int64_t aheadMs;
        int rate;
        std::int64_t realMs;
    };
    const Case cases[] = {{1000, 1, 1000}, {1, 600, 1}, {600, 600, 1}, {601, 600, 2}, {200, 3, 67},
                          {0, 5, 0},       {-40, 1, 0}, {600'000, 600, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(realDelayMs(c.aheadMs, c.rate), c.realMs) << c.aheadMs << " at " << c.rate;
}

}  // namespace
}  // namespace orvenna
