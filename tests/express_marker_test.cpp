/*
 * Checks the express marker in two ways: calling its tick directly at fixed evening times to
 * compare visibility and position, and running whole simulated hours to see when its timer starts
 * and stops. The tick works from the minute of the day, so a fresh simulation at each time is
 * enough and no earlier ticks are needed.
 */
#include <gtest/gtest.h>

#include "animation/express_marker.h"
#include "sim/simulation.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;

TEST(ExpressMarker, FollowsItsEveningTimetable)
{
    struct Case {
        const char* time;
        bool shown;
        float left;  // where it stands; unchanged where hidden
    };
    // The marker shows from 20:24 to 23:05; one minute outside either end it is hidden and stays
    // at 9915. At 22:04, minute 1324, the position is 106600 - 1324 * 77.45 = 4056.2.
    const Case cases[] = {
        {"20:23:00", false, 9915},    {"20:24:00", true, 10950},    {"20:34:59", true, 10950},
        {"20:35:00", true, 10949.25f}, {"21:40:00", true, 5915},     {"22:04:00", true, 106600 - 1324 * 77.45},
        {"22:11:00", true, 3514.05f}, {"22:12:00", true, 3437.4f},  {"22:13:00", true, 3337.581f},
        {"22:49:00", true, 1114.833f}, {"22:50:00", true, 1152.9f}, {"22:51:00", true, 1149.09f},
        {"23:04:00", true, 496.36f},  {"23:05:00", true, 450},      {"23:06:00", false, 9915},
    };
    for (const Case& c : cases) {
        sim::Simulation s(sim::at(c.time));
        animation::ExpressMarkerTick(s.form());
        const LabelState& marker = s.form().board().label(Label103);
        EXPECT_EQ(marker.visible, c.shown) << c.time;
        EXPECT_NEAR(marker.left, c.left, 0.001) << c.time;
        EXPECT_EQ(s.form().state().nowMinute, (c.time[0] - '0') * 600 + (c.time[1] - '0') * 60 +
                                                  (c.time[3] - '0') * 10 + (c.time[4] - '0'));
    }
}

TEST(ExpressMarker, ProductsAreDoublePrecisionStoredAsSingle)
{
    sim::Simulation s(sim::at("22:49:00"));
    animation::ExpressMarkerTick(s.form());
    // 1369 is 22:49 in minutes. Exact equality demands one rounding to float, at the end; the
    // result is about 1114.833.
    EXPECT_EQ(s.form().board().label(Label103).left, static_cast<float>(85641 - 1369 * 61.743));
}

TEST(ExpressMarker, KeepsRunningAcrossTrainChoicesAndMidnightUntilAnEveningTickStopsIt)
{
    sim::Simulation s(sim::at("20:30:00"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu435);
    s.runFor(2000);
    ASSERT_TRUE(f.board().enabled(Timer16));
    f.chooseMenu(MenuId::mnu405);
    s.runUntil(sim::at("20:40:00"));
    EXPECT_TRUE(f.board().enabled(Timer16));
    EXPECT_TRUE(f.board().label(Label103).visible);
    s.runUntil(sim::at("00:10:00"));
    EXPECT_TRUE(f.board().enabled(Timer16));
    EXPECT_FALSE(f.board().label(Label103).visible);
    // At 23:20 the minute is 1400, past the range in which the evening train's tick keeps Timer16
    // running.
    s.runUntil(sim::at("23:20:00"));
    f.chooseMenu(MenuId::mnu435);
    s.runFor(1500);
    EXPECT_FALSE(f.board().enabled(Timer16));
}

}  // namespace
}  // namespace orvenna
