// The evening Kodama 435: its timetable, which the ride of every train walks,
// the overtaking at Nagoya and the night sky over Shin-Osaka.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "board/catalogue.h"
#include "journey/scripts/scripts.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/ride.h"
#include "support/train_ride.h"

namespace orvenna::support {
namespace {

using enum LabelId;
using enum TimerId;
using namespace colours;

// These eight labels are checked as one group, shown or hidden together. Label125, the siding, is
// kept out because it is visible for much longer than the express.
constexpr std::array kExpressInView = {Label117, Label118, Label119, Label120,
                                       Label121, Label122, Label123, Label124};

// Three texts follow one another before the 19:07 departure, and each is read in the middle of a
// minute.
constexpr Boarding kBoarding[] = {
    {"18:49:30", "18番線に入線しました"},
    {"18:51:30", "18番線に入線しています"},
    {"19:03:30", "まもなく発車です"},
};

// Only Nagoya is marked as run by the script. The marker positions look like minutes of the day
// but are not: 19:25 is minute 1165 and position 1165, while 19:47 is minute 1187 and position
// 1186. The arrival texts are the short ones from the first seconds of a stop, in keeping with
// standingSecond.
constexpr Stop kStops[] = {
    {"新横浜", Label7, "19:25", "19:26", "新横浜 到着", "新横浜を発車しました", 1165, 1166, false},
    {"小田原", Label8, "19:47", "19:48", "小田原 到着", "小田原を発車しました", 1186, 1187, false},
    {"熱海", Label9, "19:58", "19:59", "熱海 到着", "熱海を発車しました", 1196, 1197, false},
    {"三島", Label10, "20:11", "20:12", "三島 到着", "三島を発車しました", 1208, 1209, false},
    {"新富士", Label11, "20:24", "20:25", "新富士 到着", "新富士を発車しました", 1220, 1221, false},
    {"静岡", Label12, "20:38", "20:39", "静岡 到着", "静岡を発車しました", 1233, 1234, false},
    {"掛川", Label13, "21:00", "21:01", "掛川 到着", "掛川を発車しました", 1254, 1255, false},
    {"浜松", Label14, "21:12", "21:13", "浜松 到着", "浜松を発車しました", 1265, 1266, false},
    {"豊橋", Label15, "21:34", "21:35", "豊橋 到着", "豊橋を発車しました", 1286, 1287, false},
    {"三河安城", Label16, "21:54", "21:55", "三河安城 到着", "三河安城を発車しました", 1305, 1306, false},
    {"名古屋", Label17, "22:08", "22:15", "名古屋　到着", "名古屋を発車しました", 1318, 1319, true},
    {"岐阜羽島", Label2, "22:27", "22:28", "岐阜羽島 到着", "岐阜羽島を発車しました", 1330, 1331, false},
    {"米原", Label18, "22:44", "22:45", "米原 到着", "米原を発車しました", 1346, 1347, false},
    {"京都", Label3, "23:09", "23:10", "京都 到着", "京都を発車しました", 1370, 1371, false},
};

// The last two samples follow the express: it leaves Tokyo in the minute of chime 1235, and it
// stands at Nagoya at 22:12:30, when the siding test also expects it in view.
constexpr Sample kSamples[] = {
    {.time = "19:08:30", .status = "こだま435号新大阪行きです"},
    {.time = "20:35:30", .status = "のぞみ69号が　東京駅を発車しました"},
    {.time = "22:12:30", .status = "のぞみ69号　17番線に到着"},
};

// Tokyo, the thirteen stops of the stop timer (each in its arrival minute), the
// departure from Nagoya, and the express leaving Tokyo (20:35), Nagoya (22:13)
// and Kyoto (22:51).
constexpr int kChimes[] = {1147, 1165, 1187, 1198, 1211, 1224, 1235, 1238, 1260,
                           1272, 1294, 1314, 1333, 1335, 1347, 1364, 1371, 1389};

}  // namespace

// Chosen the moment the window opens, half a second into a second.
const TrainRide kodama435 = {
    .name = "kodama435",
    .menu = MenuId::mnu435,
    .journeyTimer = Timer3,
    .stopTimer = Timer8,
    .scrollerTimer = Timer9,
    .title = "Orvenna",
    .westbound = true,
    .openedAt = "18:40:00.500",
    .chooseAfterMs = 0,
    .waitingAt = "18:40:30",
    .waitingText = "発車時刻 19:07 までは、だいぶ時間があります。待合室で休みましょう。",
    .boarding = kBoarding,
    .originPos = 1147,
    .departureAt = "19:07",
    .departurePos = 1148,
    .standingSecond = ":05",
    .viewAfterDeparture = std::nullopt,  // the colour of the hour
    .stops = kStops,
    .samples = kSamples,
    .arrivalAt = "23:26",
    .arrivalText = "新大阪 到着",
    .terminusPos = 1386,
    .lastArrivalMinute = "23:27",
    .closingText = "明日　東京に帰りましょう",
    .chimeMinutes = kChimes,
};

namespace {

// ---- The night-sky step on its own ----

struct NightSkyCase {
    // Used as the suffix of the test name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    const char* name;
    // The counters before the step. Each belongs to one star and counts only the draws that pass
    // that star's threshold.
    std::int16_t countA, countB;
    // The draws in the order the step takes them: the first for star A, the second for star B.
    float r1, r2;
    bool starALit, starBLit;
    std::int16_t countAAfter, countBAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NightSkyCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const NightSkyCase& c, std::ostream* os) { *os << c.name; }

class Kodama435NightSkyStep : public ::testing::TestWithParam<NightSkyCase> {};

TEST_P(Kodama435NightSkyStep, HidesTheMaplesAndTwinklesTheStars)
{
    const NightSkyCase& c = GetParam();
    sim::Simulation s(sim::at("22:00:00"));
    Board& board = s.form().board();
    // The maples are shown first, so that finding them hidden afterwards is the work of the step
    // and not the state the board started in.
    for (LabelId maple : roles::mapleStars)
        board.setVisible(maple, true);
    s.form().state().starTwinkleCountA = c.countA;
    s.form().state().starTwinkleCountB = c.countB;
    // The third number is a marker that no case uses as a draw. If the step drew once, the final
    // check would get r2; if it drew three times, the marker would be gone.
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

// Star A counts a draw above 0.8 and star B one below 0.3. At 5 for A or 7 for B the star goes
// dark for this step and its counter returns to 0: 4 with 0.81 gives 0, while 3 with 0.99 gives 4
// and stays lit. The thresholds must be compared as float, since 0.8f is slightly above the double
// 0.8 and would then count.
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
    // Only Label61 is lit beforehand, so the test covers a star that must stay lit and two that
    // must stay dark.
    board.setVisible(Label61, true);
    JourneyState& state = s.form().state();
    state.nightSkyPaused = 1;
    state.starTwinkleCountA = 4;
    state.starTwinkleCountB = 6;
    // With the counters at 4 and 6, these draws would send both back to 0 if the step ran
    // unpaused, so a pause that leaks shows at once.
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

// ---- After the evening ----

TEST(Kodama435Journey, LeavesTheNightSkyAndPutsTheExpressAwayAfterTheArrival)
{
    // The whole evening is ridden from the opening, because what is checked here is what earlier
    // cues leave behind. The night sky stays on the board, while the marker is back at 1200 and
    // the express and the siding are hidden.
    Ride ride(kodama435, kodama435.openedAt);
    ride.runUntil("23:29:30");
    EXPECT_FLOAT_EQ(ride.label(Label37).top, 1200.0f);
    EXPECT_FALSE(ride.enabled(Timer16));
    expectAllVisible(ride.board(), kExpressInView, false);
    EXPECT_FALSE(ride.label(Label125).visible);
    EXPECT_FALSE(ride.label(Label103).visible);
    expectAllVisible(ride.board(), roles::mapleStars, false);
    EXPECT_TRUE(ride.label(Label60).visible);
}

// ---- The overtaking at Nagoya ----

struct SidingCheckpoint {
    // markerTop is 1200 on the main line and 1260 on the siding. sidingShown stands for Label125
    // and scrollerRuns for Timer9.
    const char* time;
    float markerTop;
    bool sidingShown;
    bool expressInView;
    bool platformShown;
    bool scrollerRuns;
};

// The order matters: the siding is drawn at 22:04 and the marker moves onto it at 22:05, before
// the arrival at 22:08. After the departure at 22:15 the scroller runs again, yet the marker stays
// at 1260 until 22:17, when it returns and the siding disappears.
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
    Ride ride(kodama435, "22:03:50.500");
    for (const SidingCheckpoint& c : kNagoya) {
        SCOPED_TRACE(c.time);
        ride.runUntil(c.time);
        EXPECT_FLOAT_EQ(ride.label(Label37).top, c.markerTop);
        EXPECT_EQ(ride.label(Label125).visible, c.sidingShown);
        expectAllVisible(ride.board(), kExpressInView, c.expressInView);
        expectAllVisible(ride.board(), roles::platform, c.platformShown);
        EXPECT_EQ(ride.enabled(Timer9), c.scrollerRuns);
        // At an ordinary stop it is the other way round: Timer8 takes over and Timer3 is switched
        // off, as the Gifu-Hashima test shows. Here Timer3 has to keep ticking, or the cues for
        // the express would not run.
        EXPECT_TRUE(ride.enabled(Timer3)) << "the script runs this stop itself";
        EXPECT_FALSE(ride.enabled(Timer8));
    }
}

// ---- Edge cases ----

TEST(Kodama435Journey, NightSkyAppearsOneTickAfterTheClockReads2157)
{
    // Ticks fall at x.5 s. The one at 21:57:00.5 still finds 21:56 stored and shows the maples;
    // the one at 21:57:01.5 is the first to bring the sky. Arrival cues do not lag like this: at
    // Gifu-Hashima the cue has run on the first tick of its minute.
    Ride ride(kodama435, "21:56:50.500");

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
    // Both counters stand one short of their limits, so a single pair of passing draws is enough
    // to reset them and darken both stars. Had a train choice cleared them, the stars would stay
    // lit.
    s.form().state().starTwinkleCountA = 4;
    s.form().state().starTwinkleCountB = 6;
    s.form().chooseMenu(MenuId::mnu405);
    s.form().chooseMenu(MenuId::mnu435);
    EXPECT_EQ(s.form().state().starTwinkleCountA, 4);
    EXPECT_EQ(s.form().state().starTwinkleCountB, 6);

    // Queued just before the first journey tick, so that no earlier timer takes them.
    s.runFor(900);
    s.queueRandom({0.9f, 0.1f});
    // Completes the first second after the choice, which brings exactly one journey tick.
    s.runFor(100);

    EXPECT_TRUE(board.label(Label60).visible);
    EXPECT_FALSE(board.label(Label61).visible);
    EXPECT_FALSE(board.label(Label62).visible);
    EXPECT_EQ(s.form().state().starTwinkleCountA, 0);
    EXPECT_EQ(s.form().state().starTwinkleCountB, 0);
}

TEST(Kodama435Journey, AnotherTrainKeepsTheSidingTheNightSkyAndTheExpressTimer)
{
    Ride ride(kodama435, "22:09:00.500");
    ride.sim.runFor(5000);
    ASSERT_FLOAT_EQ(ride.label(Label37).top, 1260.0f);
    ASSERT_TRUE(ride.enabled(Timer16));

    // The 405 has finished for the day, so this choice only shows its refusal and stops Timer3.
    // What the 435 put on the board is not cleared.
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(5000);
    EXPECT_EQ(ride.status(), "本日　こだま405号は、終了しております");
    EXPECT_FALSE(ride.enabled(Timer3));
    EXPECT_FLOAT_EQ(ride.label(Label37).top, 1260.0f);
    EXPECT_TRUE(ride.label(Label125).visible);
    EXPECT_TRUE(ride.label(Label60).visible);
    EXPECT_TRUE(ride.enabled(Timer16));

    // The clock passes 23:09 with Timer3 off, so no tick of this script is there to stop the
    // express timer.
    ride.runUntil("23:15:00.000");
    EXPECT_TRUE(ride.enabled(Timer16));
    ride.sim.form().chooseMenu(MenuId::mnu435);
    EXPECT_TRUE(ride.enabled(Timer16)) << "a train choice leaves the express timer alone";
    // The condition must hold for later minutes too and not only for 23:09 itself, since this tick
    // comes at 23:15:01.
    ride.sim.runFor(1000);
    EXPECT_FALSE(ride.enabled(Timer16)) << "the first tick after 23:09 switches it off";
    EXPECT_EQ(ride.status(), "次は 終点　新大阪です。到着予定　23:26");
}

TEST(Kodama435Journey, KisoRiverTextStaysUntilTheGifuHashimaStopWritesItsOwn)
{
    Ride ride(kodama435, "22:26:50.500");
    ride.runUntil("22:26:59.900");
    ASSERT_EQ(ride.status(), "木曽川　通過");
    ASSERT_EQ(ride.label(Label6).backColor, cyan);

    // This tick already restores the board colour, turns the station label green and starts
    // Timer8, but writes no status. Between this tick and the first one of the stop timer, the
    // river text therefore stands on a board that has its normal colour again.
    ride.runUntil("22:27:00.900");  // the arrival cue has run once, the stop not yet
    EXPECT_EQ(ride.status(), "木曽川　通過");
    EXPECT_EQ(ride.label(Label6).backColor, ride.state().boardBackColour);
    EXPECT_EQ(ride.label(Label74).backColor, Colour::rgb(0x3B0000));
    EXPECT_EQ(ride.label(Label2).foreColor, green);
    EXPECT_TRUE(ride.enabled(Timer8));

    ride.runUntil("22:27:01.900");
    EXPECT_EQ(ride.status(), "岐阜羽島 到着");
    EXPECT_EQ(ride.label(Label74).backColor, colours::platformView);
    // The journey timer is off by now, so until the stop ends the script cannot overwrite the text
    // of the stop sequence.
    EXPECT_FALSE(ride.enabled(Timer3));
}

}  // namespace
}  // namespace orvenna::support
