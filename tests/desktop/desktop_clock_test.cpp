#include <gtest/gtest.h>

#include "desktop/desktop_clock.h"

namespace orvenna::desktop {
namespace {

TEST(TimeAfter, RunsOnFromTheOriginAndWrapsAtMidnight)
{
    struct Case {
        QTime origin;
        std::int64_t elapsedMs;
        QTime expected;
    };
    const Case cases[] = {
        {QTime(7, 10), 0, QTime(7, 10)},
        {QTime(7, 10), 90'000, QTime(7, 11, 30)},
        {QTime(23, 59, 59), 2'000, QTime(0, 0, 1)},
        {QTime(12, 0), 24LL * 3600 * 1000 + 60'000, QTime(12, 1)},
        {QTime(0, 0), 3LL * 24 * 3600 * 1000 - 1, QTime(23, 59, 59, 999)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeAfter(c.origin, c.elapsedMs), c.expected) << c.origin.toString().toStdString();
}

TEST(ScaledMonotonicClock, WaitsOnlyAFractionOfTheModelTimeWhenSpedUp)
{
    const ScaledMonotonicClock fast(600);
    // Ten model minutes ahead are one real second at 600 times the speed.
    const int delay = fast.realDelayMs(fast.nowMs() + 600'000);
    EXPECT_LE(delay, 1000);
    EXPECT_GE(delay, 990);
    EXPECT_EQ(fast.realDelayMs(fast.nowMs() - 5), 0);
}

TEST(ScaledMonotonicClock, RoundsTheRealDelayUp)
{
    // A part of a real millisecond still needs a whole one, or the wake-up would come early.
    struct Case {
        std::int64_t aheadMs;
        int rate;
        int realMs;
    };
    const Case cases[] = {{1000, 1, 1000}, {1, 600, 1}, {600, 600, 1}, {601, 600, 2},
                          {200, 3, 67},    {0, 5, 0},   {-40, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ScaledMonotonicClock::realDelayFor(c.aheadMs, c.rate), c.realMs) << c.aheadMs << " at " << c.rate;
}

TEST(DesktopLocalClock, StartsAtTheGivenTime)
{
    const ScaledMonotonicClock monotonic(1);
    const DesktopLocalClock clock(QTime(7, 9, 30), monotonic);
    const platform::LocalTime now = clock.now();
    EXPECT_EQ(now.hour, 7);
    EXPECT_EQ(now.minute, 9);
    EXPECT_EQ(now.second, 30);
}

TEST(DesktopLocalClock, FollowsTheSystemClockWithoutOptions)
{
    const ScaledMonotonicClock monotonic(1);
    const DesktopLocalClock clock(std::nullopt, monotonic);
    const QTime before = QTime::currentTime();
    const platform::LocalTime now = clock.now();
    const QTime read(now.hour, now.minute, now.second, now.millisecond);
    const QTime after = QTime::currentTime();
    // Around midnight the three readings may straddle the day's end.
    if (before <= after) {
        EXPECT_LE(before, read);
        EXPECT_LE(read, after);
    }
}

}  // namespace
}  // namespace orvenna::desktop
