/*
 * Checks how a time of day is derived from elapsed milliseconds, and which source the desktop
 * clock reads. With a start time, DesktopLocalClock adds what a monotonic clock has counted;
 * without one it follows the system clock. SetClock lets a test set the elapsed time by hand, so
 * that midnight and day counts can be checked without waiting.
 */
#include <QThread>
#include <gtest/gtest.h>

#include "desktop/desktop_clock.h"
#include "wall_clock/scaled_time.h"

namespace orvenna::desktop {
namespace {

TEST(TimeAfter, RunsOnFromTheOriginAndWrapsAtMidnight)
{
    struct Case {
        QTime origin;
        std::int64_t elapsedMs;
        QTime expected;
    };
    // Whole days drop out: 24 hours and 60,000 ms after 12:00 it is 12:01, and one millisecond
    // short of three days after midnight it is 23:59:59.999.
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

TEST(QtMonotonicSource, CountsRealTimeThatTheDriverSpeedsUp)
{
    const QtMonotonicSource source;
    const std::int64_t before = source.ticks();
    QThread::msleep(20);
    // Twenty real milliseconds are at least twelve seconds at 600 times the speed.
    EXPECT_GE(scaledMs(source.ticks() - before, source.ticksPerSecond(), 600), 12'000);
}

// A monotonic clock that reads what the test sets.
struct SetClock final : platform::MonotonicClock {
    std::int64_t nowMs() const override { return ms; }
    std::int64_t ms = 0;
};

TEST(DesktopLocalClock, StartsAtTheGivenTimeAndRunsOnWithTheFormsClock)
{
    SetClock monotonic;
    const DesktopLocalClock clock(QTime(7, 9, 30), 1, monotonic);
    platform::LocalTime now = clock.now();
    EXPECT_EQ(now.hour, 7);
    EXPECT_EQ(now.minute, 9);
    EXPECT_EQ(now.second, 30);
    // The clock reads the monotonic clock anew at each call, so that one has to outlive it. 61.5
    // seconds after 7:09:30 it is 7:10:31.500.
    monotonic.ms = 61'500;
    now = clock.now();
    EXPECT_EQ(now.minute, 10);
    EXPECT_EQ(now.second, 31);
    EXPECT_EQ(now.millisecond, 500);
}

TEST(DesktopLocalClock, CountsDaysFromTheStart)
{
    struct Case {
        QTime start;
        std::int64_t monotonicMs;
        int day;
    };
    const Case cases[] = {
        {QTime(7, 30), 0, 0},
        {QTime(23, 59, 59), 999, 0},
        {QTime(23, 59, 59), 1'000, 1},
        {QTime(0, 0), 2LL * 24 * 3600 * 1000 + 5, 2},
    };
    SetClock monotonic;
    for (const Case& c : cases) {
        // dayAt() takes milliseconds that the rate has already sped up: 999 after 23:59:59 is
        // still day 0, which multiplying by 600 once more would make day 1.
        const DesktopLocalClock clock(c.start, 600, monotonic);
        EXPECT_EQ(clock.dayAt(c.monotonicMs), c.day) << c.start.toString().toStdString() << " + " << c.monotonicMs;
    }
}

TEST(DesktopLocalClock, FollowsTheSystemClockWithoutOptions)
{
    const SetClock monotonic;
    const DesktopLocalClock clock(std::nullopt, 1, monotonic);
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
