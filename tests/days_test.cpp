#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvenna
