#include <gtest/gtest.h>

#include <cstdint>

#include "sim/virtual_platform.h"
#include "support/ride.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;

// A journey timer is never switched off by its own script: the train waits
// again after midnight and rides the same timetable the next day, for as many
// days as the window stays open.
TEST(Days, AChosenTrainRidesAgainEveryDayAndTheProgramKeepsRunning)
{
    support::Ride ride(MenuId::mnu405, "10:00:00");
    ride.runUntil("00:00:30");
    EXPECT_EQ(ride.status(), "発車時刻 7:10 までは、だいぶ時間があります。待合室で休みましょう。");
    EXPECT_FALSE(ride.label(Label37).visible);
    for (int day = 1; day <= 3; ++day) {
        ride.runUntil("07:30:30");
        EXPECT_EQ(ride.state().nowMinute, 450) << "day " << day;
        EXPECT_EQ(ride.status(), "このあたりまでが、京浜工業地帯です") << "day " << day;
        ride.runUntil("11:21:30");
        EXPECT_EQ(ride.status(), "新大阪 到着　　ご利用ありがとうございました。") << "day " << day;
        EXPECT_EQ(ride.label(Label19).foreColor, colours::green) << "day " << day;
        EXPECT_EQ(ride.sim.localClock().day(), day) << "day " << day;
        EXPECT_TRUE(ride.enabled(Timer1));
    }
}

// The virtual clock read as timers read it: several times a second, across a
// second, a minute, an hour and midnight, and after it was set back or on.
TEST(Days, TheVirtualClockReadsEveryMomentWhereverTheLastReadingWas)
{
    sim::VirtualMonotonic monotonic;
    sim::VirtualLocalClock clock(monotonic);
    clock.setTimeOfDay((23 * 3600 + 59 * 60 + 58) * 1000 + 600);
    const struct {
        std::int64_t monotonicMs;
        std::int64_t setTo;  // the time of day set before the reading, or -1
        int hour, minute, second, millisecond, day;
    } readings[] = {
        {0, -1, 23, 59, 58, 600, 0},
        {200, -1, 23, 59, 58, 800, 0},
        {399, -1, 23, 59, 58, 999, 0},
        {400, -1, 23, 59, 59, 0, 0},
        {400, -1, 23, 59, 59, 0, 0},
        {1399, -1, 23, 59, 59, 999, 0},
        {1400, -1, 0, 0, 0, 0, 1},
        {1650, -1, 0, 0, 0, 250, 1},
        {1700, 7 * 3600 * 1000 + 100, 7, 0, 0, 100, 1},
        {1800, -1, 7, 0, 0, 200, 1},
        {1850, 6 * 3600 * 1000 + 59 * 60 * 1000 + 59 * 1000 + 990, 6, 59, 59, 990, 1},
        {1859, -1, 6, 59, 59, 999, 1},
        {1860, -1, 7, 0, 0, 0, 1},
        {1860 + 3 * 1000, 7 * 3600 * 1000 + 500, 7, 0, 0, 500, 1},
    };
    for (const auto& r : readings) {
        monotonic.set(r.monotonicMs);
        if (r.setTo >= 0)
            clock.setTimeOfDay(r.setTo);
        const platform::LocalTime t = clock.now();
        EXPECT_EQ(t.hour, r.hour) << r.monotonicMs;
        EXPECT_EQ(t.minute, r.minute) << r.monotonicMs;
        EXPECT_EQ(t.second, r.second) << r.monotonicMs;
        EXPECT_EQ(t.millisecond, r.millisecond) << r.monotonicMs;
        EXPECT_EQ(clock.day(), r.day) << r.monotonicMs;
    }
}

}  // namespace
}  // namespace orvenna
