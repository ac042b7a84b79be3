// The evening Kodama 435: its journey, the overtaking at Nagoya, the dusk in the
// window view and the night sky over Shin-Osaka.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "journey/scripts/scripts.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"
#include "support/ride.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;
using namespace colours;
using namespace support;

// The labels that together draw the passing express, checked as one group: all shown at 22:12:30
// and all hidden a minute later.
constexpr std::array kExpressInView = {Label117, Label118, Label119, Label120,
                                       Label121, Label122, Label123, Label124};

// The Kodama 435 chosen the moment the window opens.
struct Ride : support::Ride {
    // The base has to be written support::Ride, since plain Ride in here means this struct. The
    // menu choice is fixed, so a test gives only the opening time.
    explicit Ride(const char* opened) : support::Ride(MenuId::mnu435, opened) {}
};

// ---- The night-sky step on its own ----

struct NightSkyCase {
    const char* name;
    std::int16_t countA, countB;
    // The first draw belongs to star A and the second to star B, in the order they are queued.
    float r1, r2;
    bool starALit, starBLit;
    std::int16_t countAAfter, countBAfter;
};

// GoogleTest finds this by the argument's type; without it a failing case would be printed as raw
// bytes.
void PrintTo(const NightSkyCase& c, std::ostream* os) { *os << c.name; }

class Kodama435NightSkyStep : public ::testing::TestWithParam<NightSkyCase> {};

TEST_P(Kodama435NightSkyStep, HidesTheMaplesAndTwinklesTheStars)
{
    const NightSkyCase& c = GetParam();
    sim::Simulation s(sim::at("22:00:00"));
    Board& board = s.form().board();
    for (LabelId maple : roles::mapleStars)
        board.setVisible(maple, true);
    s.form().state().starTwinkleCountA = c.countA;
    s.form().state().starTwinkleCountB = c.countB;
    // The third number is a marker behind the two the step should take. One draw too few leaves
    // c.r2 at the front of the queue and one too many uses 0.125 up, so the read at the end fails
    // either way.
    s.queueRandom({c.r1, c.r2, 0.125f});

    journey::kodama435NightSky(s.form());

    expectAllVisible(board, roles::mapleStars, false);
    EXPECT_TRUE(board.label(Label60).visible);
    EXPECT_EQ(board.label(Label61).visible, c.starALit);
    EXPECT_EQ(board.label(Label62).visible, c.starBLit);
    EXPECT_EQ(s.form().state().starTwinkleCountA, c.countAAfter);
    EXPECT_EQ(s.form().state().starTwinkleCountB, c.countBAfter);
    EXPECT_EQ(s.form().random(), 0.125f) << "the step takes exactly two draws";
}

// Star A counts a draw above 0.8 and goes dark when its count reaches 5; star B counts a draw
// below 0.3 and goes dark at 7; the count then returns to 0. With 4 and 0.81, A reaches 5, so it
// is hidden and 0 is stored; with 3 and 0.99 it reaches 4 and stays lit. A draw equal to the
// threshold counts nothing: 0.8f widened to double is slightly more than 0.8, so a comparison in
// double precision would break the second case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Kodama435NightSkyStep,
    ::testing::Values(
        NightSkyCase{"BothCountersReachTheirLimits", 4, 6, 0.81f, 0.29f, false, false, 0, 0},
        NightSkyCase{"ThresholdsAreStrictInSinglePrecision", 4, 6, 0.8f, 0.3f, true, true, 4, 6},
        NightSkyCase{"FirstDrawCountsStarA", 4, 6, 0.9f, 0.5f, false, true, 0, 6},
        NightSkyCase{"SecondDrawCountsStarB", 4, 6, 0.5f, 0.1f, true, false, 4, 0},
        NightSkyCase{"BelowTheLimitsBothStayLit", 3, 5, 0.99f, 0.0f, true, true, 4, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kodama435NightSky, PausedSkyStillHidesTheMaplesButLeavesStarsAndCounters)
{
    sim::Simulation s(sim::at("22:00:00"));
    Board& board = s.form().board();
    for (LabelId maple : roles::mapleStars)
        board.setVisible(maple, true);
    // Only one star is lit beforehand, so a step that showed or hid the stars would change at
    // least one of the three.
    board.setVisible(Label61, true);
    JourneyState& state = s.form().state();
    state.nightSkyPaused = 1;
    state.starTwinkleCountA = 4;
    state.starTwinkleCountB = 6;
    // On a running sky these draws would take A from 4 to 5 and B from 6 to 7 and reset both, so
    // unchanged counters show that the pause is obeyed.
    s.queueRandom({0.9f, 0.1f});

    journey::kodama435NightSky(s.form());

    expectAllVisible(board, roles::mapleStars, false);
    EXPECT_FALSE(board.label(Label60).visible);
    EXPECT_TRUE(board.label(Label61).visible);
    EXPECT_FALSE(board.label(Label62).visible);
    EXPECT_EQ(state.starTwinkleCountA, 4);
    EXPECT_EQ(state.starTwinkleCountB, 6);
    EXPECT_EQ(s.form().random(), 0.9f) << "a paused sky draws nothing";
}

// ---- The whole evening ----

struct Checkpoint {
    const char* time;
    const char* status;
    std::uint32_t windowView;
    std::int16_t markerPos;
};

// The shared ride test reads every minute at half past; this moment lies early in a stop.
constexpr Checkpoint kEvening[] = {
    {"19:25:05", "新横浜 到着", 0xC0E0FF, 1165},
};

TEST(Kodama435Journey, RidesTheWholeEveningToShinOsaka)
{
    Ride ride("18:40:00.500");
    ChimeLog chimes("Timer3_Timer");
    ride.sim.setObserver(&chimes);

    for (const Checkpoint& c : kEvening) {
        SCOPED_TRACE(c.time);
        ride.runUntil(c.time);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.label(Label74).backColor, Colour::rgb(c.windowView));
        EXPECT_EQ(ride.state().markerPos, c.markerPos);
    }
    ride.runUntil("23:29:30");

    // The express leaving Tokyo, Nagoya and Kyoto, and the two departures the script runs itself.
    const std::vector<int> expectedChimes = {19 * 60 + 7, 20 * 60 + 35, 22 * 60 + 13, 22 * 60 + 15,
                                             22 * 60 + 51};
    // Minutes count from midnight, so 19 * 60 + 7 = 1147 stands for 19:07. Comparing whole vectors
    // also fails on an extra chime, a missing one or a changed order.
    EXPECT_EQ(chimes.minutes, expectedChimes);

    const JourneyState& state = ride.state();
    EXPECT_EQ(ride.status(), "明日　東京に帰りましょう");
    EXPECT_EQ(state.markerPos, 1386);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 450.0f);
    EXPECT_FLOAT_EQ(ride.label(Label37).top, 1200.0f);
    EXPECT_EQ(ride.label(Label19).foreColor, black);
    for (LabelId station : kStationsButShinOsaka)
        EXPECT_EQ(ride.label(station).foreColor, buttonText) << design(station).name;
    EXPECT_EQ(ride.label(Label74).backColor, kPalePink);
    EXPECT_EQ(state.speedKmh, 0);
    EXPECT_EQ(state.stopSeconds, 0);
    // The journey timer goes on ticking at the terminus, while the stop timer, the scroller and
    // the express timer are off.
    EXPECT_TRUE(ride.enabled(Timer3));
    EXPECT_FALSE(ride.enabled(Timer8));
    EXPECT_FALSE(ride.enabled(Timer9));
    EXPECT_FALSE(ride.enabled(Timer16));
    expectAllVisible(ride.board(), roles::platform, false);
    expectAllVisible(ride.board(), kExpressInView, false);
    EXPECT_FALSE(ride.label(Label125).visible);
    EXPECT_FALSE(ride.label(Label103).visible);
    expectAllVisible(ride.board(), roles::mapleStars, false);
    EXPECT_TRUE(ride.label(Label60).visible);
}

// ---- The overtaking at Nagoya ----

struct SidingCheckpoint {
    const char* time;
    float markerTop;
    bool sidingShown;
    bool expressInView;
    bool platformShown;
    bool scrollerRuns;
};

// The siding appears before the marker moves onto it: at 22:04:30 it is shown with the marker
// still at 1200, and a minute later the marker is at 1260. In each row the scroller runs exactly
// when the platform is hidden. One ride goes through all rows, so their times must ascend.
constexpr SidingCheckpoint kNagoya[] = {
    {"22:04:30", 1200, true, false, false, true},
    {"22:05:30", 1260, true, false, false, true},
    {"22:08:30", 1260, true, false, true, false},
    {"22:12:30", 1260, true, true, true, false},
    {"22:13:30", 1260, true, false, true, false},
    {"22:15:30", 1260, true, false, false, true},
    {"22:16:30", 1260, true, false, false, true},
    {"22:17:30", 1200, false, false, false, true},
};

TEST(Kodama435Journey, WaitsOnTheNagoyaSidingWhileTheExpressPasses)
{
    Ride ride("22:03:50.500");
    for (const SidingCheckpoint& c : kNagoya) {
        SCOPED_TRACE(c.time);
        ride.runUntil(c.time);
        EXPECT_FLOAT_EQ(ride.label(Label37).top, c.markerTop);
        EXPECT_EQ(ride.label(Label125).visible, c.sidingShown);
        expectAllVisible(ride.board(), kExpressInView, c.expressInView);
        expectAllVisible(ride.board(), roles::platform, c.platformShown);
        EXPECT_EQ(ride.enabled(Timer9), c.scrollerRuns);
        // At an ordinary stop Timer3 is switched off and Timer8 takes over, as at Gifu-Hashima
        // below. Here Timer3 must stay on and Timer8 off in every row.
        EXPECT_TRUE(ride.enabled(Timer3)) << "the script runs this stop itself";
        EXPECT_FALSE(ride.enabled(Timer8));
    }
}

// ---- Edge cases ----

TEST(Kodama435Journey, NightSkyAppearsOneTickAfterTheClockReads2157)
{
    // Opened at half past a second, the ride ticks at .500, so a reading at .900 falls after one
    // tick and before the next.
    Ride ride("21:56:50.500");

    ride.runUntil("21:57:00.900");  // this tick judged the minute stored at 21:56
    expectAllVisible(ride.board(), roles::mapleStars, true);
    EXPECT_FALSE(ride.label(Label60).visible);

    ride.runUntil("21:57:01.900");
    expectAllVisible(ride.board(), roles::mapleStars, false);
    EXPECT_TRUE(ride.label(Label60).visible);
}

TEST(Kodama435Journey, TwinkleCountersSurviveTrainChoices)
{
    sim::Simulation s(sim::at("21:58:00.000"));
    const Board& board = s.form().board();
    // Both values sit one below their limits. Had a train choice reset them, the two draws below
    // would give 1 and 1 with both stars lit, not 0 and 0 with both dark.
    s.form().state().starTwinkleCountA = 4;
    s.form().state().starTwinkleCountB = 6;
    s.form().chooseMenu(MenuId::mnu405);
    s.form().chooseMenu(MenuId::mnu435);
    EXPECT_EQ(s.form().state().starTwinkleCountA, 4);
    EXPECT_EQ(s.form().state().starTwinkleCountB, 6);

    // Queued just before the first journey tick, so that no earlier timer takes them.
    s.runFor(900);
    s.queueRandom({0.9f, 0.1f});
    s.runFor(100);

    EXPECT_TRUE(board.label(Label60).visible);
    EXPECT_FALSE(board.label(Label61).visible);
    EXPECT_FALSE(board.label(Label62).visible);
    EXPECT_EQ(s.form().state().starTwinkleCountA, 0);
    EXPECT_EQ(s.form().state().starTwinkleCountB, 0);
}

TEST(Kodama435Journey, AnotherTrainKeepsTheSidingTheNightSkyAndTheExpressTimer)
{
    Ride ride("22:09:00.500");
    // A few ticks are enough for the script to set up the siding; the assertions make sure there
    // is something to keep before the train is changed.
    ride.sim.runFor(5000);
    ASSERT_FLOAT_EQ(ride.label(Label37).top, 1260.0f);
    ASSERT_TRUE(ride.enabled(Timer16));

    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(5000);
    EXPECT_EQ(ride.status(), "本日　こだま405号は、終了しております");
    // Kodama 405 has ended by this hour, so the choice shows its message and leaves Timer3 off;
    // nothing puts the previous train's picture back.
    EXPECT_FALSE(ride.enabled(Timer3));
    EXPECT_FLOAT_EQ(ride.label(Label37).top, 1260.0f);
    EXPECT_TRUE(ride.label(Label125).visible);
    EXPECT_TRUE(ride.label(Label60).visible);
    EXPECT_TRUE(ride.enabled(Timer16));

    ride.runUntil("23:15:00.000");
    // Past 23:09 the timer is still on, because switching it off is the work of Kodama 435's
    // journey tick, and that journey is not running.
    EXPECT_TRUE(ride.enabled(Timer16));
    ride.sim.form().chooseMenu(MenuId::mnu435);
    EXPECT_TRUE(ride.enabled(Timer16)) << "a train choice leaves the express timer alone";
    ride.sim.runFor(1000);
    EXPECT_FALSE(ride.enabled(Timer16)) << "the first tick after 23:09 switches it off";
    EXPECT_EQ(ride.status(), "次は 終点　新大阪です。到着予定　23:26");
}

TEST(Kodama435Journey, KisoRiverTextStaysUntilTheGifuHashimaStopWritesItsOwn)
{
    Ride ride("22:26:50.500");
    ride.runUntil("22:26:59.900");
    ASSERT_EQ(ride.status(), "木曽川　通過");
    ASSERT_EQ(ride.label(Label6).backColor, cyan);

    ride.runUntil("22:27:00.900");  // the arrival cue has run once, the stop not yet
    // The cue's tick at 22:27:00.500 changes the colours and starts Timer8 but writes no text. The
    // arrival text comes a second later, and by then Timer3 is off.
    EXPECT_EQ(ride.status(), "木曽川　通過");
    EXPECT_EQ(ride.label(Label6).backColor, ride.state().boardBackColour);
    EXPECT_EQ(ride.label(Label74).backColor, Colour::rgb(0x3B0000));
    EXPECT_EQ(ride.label(Label2).foreColor, green);
    EXPECT_TRUE(ride.enabled(Timer8));

    ride.runUntil("22:27:01.900");
    EXPECT_EQ(ride.status(), "岐阜羽島 到着");
    EXPECT_EQ(ride.label(Label74).backColor, colours::platformView);
    EXPECT_FALSE(ride.enabled(Timer3));
}

}  // namespace
}  // namespace orvenna
