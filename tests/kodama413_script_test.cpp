// The Kodama 413: its timetable, which the ride of every train walks, and what
// only this train does: boarding from 10:03, two weather legs, the vendors'
// calls, the stops it runs itself and the snow at Sekigahara.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"
#include "support/ride.h"
#include "support/train_ride.h"

namespace orvenna::support {
namespace {

using enum LabelId;
using enum TimerId;
using namespace colours;

// Describes one train as data and tests what sets it apart. The tables feed kodama413, which the
// tests hand to a Ride, or use to check a Simulation they drive themselves, before moving time to
// a cue and comparing labels, timers and journey state. Journey ticks fall on the half second, so
// a choice at :59.500 has its first tick half a second into the next minute. Queued random numbers
// are used up in order by whatever draws next, so the tests that count on particular rolls first
// stop the map animations with quietMap.
constexpr Boarding kBoarding[] = {{"10:03:05", "18番線に入線しました"}};

// The rows are the Kodama 405's three hours later, each marker position 180 higher: 448 at 新横浜
// becomes 628. The arrival texts of the unflagged stops are the announcements; at 新横浜, 到着 still
// shows five seconds into the minute. The last column is true for the three stops the journey
// timer runs by itself.
constexpr Stop kStops[] = {
    {"新横浜", Label7, "10:26", "10:27", "新横浜  新横浜です", "新横浜を発車しました", 628, 629, false},
    {"小田原", Label8, "10:50", "10:51", "小田原  小田原です", "小田原を発車しました", 649, 650, false},
    {"熱海", Label9, "11:00", "11:01", "熱海  熱海です", "熱海を発車しました", 659, 660, false},
    {"三島", Label10, "11:11", "11:12", "三島  三島です", "三島を発車しました", 671, 672, false},
    {"新富士", Label11, "11:24", "11:25", "新富士  新富士です", "新富士を発車しました", 683, 684, false},
    {"静岡", Label12, "11:38", "11:39", "静岡  静岡です", "静岡を発車しました", 696, 697, false},
    {"掛川", Label13, "12:00", "12:01", "掛川  掛川です", "掛川を発車しました", 717, 718, false},
    {"浜松", Label14, "12:12", "12:13", "浜松  浜松です", "浜松を発車しました", 728, 729, false},
    {"豊橋", Label15, "12:33", "12:34", "豊橋  豊橋です", "豊橋を発車しました", 749, 750, false},
    {"三河安城", Label16, "12:51", "12:52", "三河安城  三河安城です", "三河安城を発車しました", 768, 769, false},
    {"名古屋", Label17, "13:04", "13:06", "名古屋 到着", "名古屋　発車", 781, 782, true},
    {"岐阜羽島", Label2, "13:19", "13:20", "岐阜羽島  岐阜羽島です", "岐阜羽島を発車しました", 793, 794, false},
    {"米原", Label18, "13:36", "13:39", "米原　到着", "米原を発車しました", 809, 810, true},
    {"京都", Label3, "14:02", "14:04", "京都 到着", "京都を発車しました", 833, 834, true},
};

// The second sample checks open track: one marker step a minute takes 611 at 10:10 to 621 at
// 10:20.
constexpr Sample kSamples[] = {
    {.time = "10:11:30", .status = "こだま413号新大阪行きです"},
    {.time = "10:20:30", .markerPos = 621, .speedKmh = 210},
};

// Tokyo, the eleven stops of the stop timer (each in its arrival minute) and
// the departures from Nagoya, Maibara and Kyoto.
constexpr int kChimes[] = {610, 626, 650, 660, 671, 684, 698, 720, 732, 753, 771, 786, 799, 819, 844};

}  // namespace

// Chosen the moment the window opens at half past a second, so that every
// journey tick falls half a second into its second.
const TrainRide kodama413 = {
    .name = "kodama413",
    .menu = MenuId::mnu413,
    .journeyTimer = Timer11,
    .stopTimer = Timer12,
    .scrollerTimer = Timer9,
    .title = "Orvenna",
    .westbound = true,
    .openedAt = "10:02:00.500",
    .chooseAfterMs = 0,
    .waitingAt = "10:02:30",
    .waitingText = "発車時刻 10:10 までは、だいぶ時間があります。待合室で休みましょう。",
    .boarding = kBoarding,
    .originPos = 610,
    .departureAt = "10:10",
    .departurePos = 611,
    .standingSecond = ":30",
    .viewAfterDeparture = paleSkyBlue,
    .stops = kStops,
    .samples = kSamples,
    .arrivalAt = "14:20",
    .arrivalText = "新大阪 到着　　ご利用ありがとうございました。",
    .terminusPos = 849,
    .lastArrivalMinute = "14:21",
    .closingText = "東京に帰りましょう",
    .chimeMinutes = kChimes,
};

namespace {

// "HH:MM" plus a number of seconds, as a time of day.
sim::TimeOfDay after(const std::string& hhmm, int seconds)
{
    // Seconds may be negative or beyond 60, as the sum is made in milliseconds: -30 from "13:04"
    // is 13:03:30, and 90 lands in the following minute. The LL keeps the product from being
    // computed in int.
    return sim::TimeOfDay{sim::at(hhmm + ":00").ms + seconds * 1000LL};
}

// The map animations draw from the same generator; stopped, they leave the
// script's rolls as the only draws.
void quietMap(Ride& ride)
{
    // Call this after the train is chosen and before the ride runs on, or an animation could take
    // a number queued for a roll.
    for (TimerId t : {Timer5, Timer7, Timer13})
        ride.sim.form().board().setEnabled(t, false);
}

TEST(Kodama413Script, ChoiceShowsTheCueOfItsMinute)
{
    struct Case {
        const char* choice;
        const char* status;
        bool markerShown;
        float markerLeft;
    };
    // One choice long before boarding, one during it and one after the last arrival minute, 14:21.
    // The marker is hidden in the first, yet already stands at its place for Tokyo; in the last it
    // stands at the far left, at the terminus.
    const Case cases[] = {
        {"09:00:00.500", kodama413.waitingText, false, 10949.987f},
        {"10:05:00.500", "18番線に入線しています", true, 10949.987f},
        {"14:23:00.500", "東京に帰りましょう", true, 450.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Ride ride(kodama413, c.choice);
        ride.sim.runFor(5000);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.label(Label37).visible, c.markerShown);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, c.markerLeft);
        // Even the choice at 10:05 leaves the platform hidden: it comes with the cue of 10:03,
        // which that ride has missed.
        expectAllVisible(ride.board(), roles::platform, false);
        EXPECT_TRUE(ride.enabled(Timer11));
    }
}

TEST(Kodama413Script, BoardingAtTokyoBeginsAtTenOhThree)
{
    Ride ride(kodama413, "09:00:00.500");
    ride.runUntil("10:02:59");
    EXPECT_EQ(ride.status(), kodama413.waitingText);
    EXPECT_FALSE(ride.label(Label37).visible);

    ride.runUntil("10:03:05");
    EXPECT_EQ(ride.status(), "18番線に入線しました");
    EXPECT_TRUE(ride.label(Label37).visible);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 10949.987f);
    // The cue of 10:03 shows the platform, which a choice at 10:05 does not bring up.
    expectAllVisible(ride.board(), roles::platform, true);
    EXPECT_EQ(ride.label(Label74).backColor, colours::platformView);
    EXPECT_EQ(ride.label(Label1).foreColor, green);
}

TEST(Kodama413Script, ArrivalMinuteLeavesTheTextToTheStopSequence)
{
    Ride ride(kodama413, "10:25:59.500");
    // Taken right after the choice, before any tick, to show that the arrival cue leaves this text
    // alone.
    const std::string before = ride.status();
    ride.sim.runFor(1200);  // the arrival cue has run, the stop timer not yet
    // The time is 10:26:00.700: the journey tick at :00.500 has run, and the next one is due at
    // :01.500.
    EXPECT_EQ(ride.status(), before);
    EXPECT_EQ(ride.label(Label7).foreColor, green);
    EXPECT_EQ(ride.state().stopStation, "新横浜");
    EXPECT_EQ(ride.state().markerPos, 628);
    EXPECT_TRUE(ride.enabled(Timer12));

    ride.runUntil("10:26:05");
    EXPECT_EQ(ride.status(), "新横浜 到着");
    // From here the stop timer runs the stop, and the journey timer rests until it is done.
    EXPECT_FALSE(ride.enabled(Timer11));
}

TEST(Kodama413Script, FirstWeatherLegRainsOnlyAboveSevenTenths)
{
    struct Case {
        const char* choice;
        std::optional<float> draw;  // the roll at 10:35, if the train runs then
        const char* rollText;
        int weatherAfterRoll;
        const char* endText;        // at 10:53
        int weatherAtEnd;
    };
    // A draw of exactly 0.7 stays dry. State 1 is rain and 2 a dry roll, which goes back to 0 at
    // 10:53, while 1 lasts through that minute so that the end of the rain can be shown. A train
    // chosen at 10:40 has missed the roll and keeps 0.
    const Case cases[] = {
        {"10:34:59.500", 0.8f, "雨になりました", 1, "雨が　やみました", 1},
        {"10:34:59.500", 0.7f, "次は 小田原です。到着予定　10:50", 2, "次は 熱海です。", 0},
        {"10:40:00.500", std::nullopt, nullptr, 0, "次は 熱海です。", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Ride ride(kodama413, c.choice);
        quietMap(ride);
        if (c.draw) {
            // A second draw that would give the other answer, were the roll repeated.
            ride.sim.queueRandom({*c.draw, *c.draw > 0.7f ? 0.1f : 0.9f});
            // Once in the middle of the minute and once just before its end, so that a second roll
            // on any tick between would show.
            for (const char* time : {"10:35:30", "10:35:59.900"}) {
                ride.runUntil(time);
                EXPECT_EQ(ride.status(), c.rollText) << time;
                EXPECT_EQ(ride.state().weatherState, c.weatherAfterRoll) << time;
            }
        }
        ride.runUntil("10:53:30");
        EXPECT_EQ(ride.status(), c.endText);
        EXPECT_EQ(ride.state().weatherState, c.weatherAtEnd);

        ride.runUntil("10:54:30");
        EXPECT_EQ(ride.status(), "次は 熱海です。熱海は、東洋のナポリといわれています。到着予定　11:00");
        // Rain or not, the state is 0 a minute after the leg's end, which leaves the second leg
        // free to roll.
        EXPECT_EQ(ride.state().weatherState, 0);
    }
}

TEST(Kodama413Script, SecondWeatherLegRollsAgainAfterRain)
{
    Ride ride(kodama413, "10:34:59.500");
    // The four numbers have to match the order in which the script draws on the way; one extra
    // draw would shift all the later ones.
    quietMap(ride);
    // Rain at 10:35, both vendors silent at 11:29 and 11:31, rain again at 11:53.
    ride.sim.queueRandom({0.8f, 0.1f, 0.1f, 0.8f});
    ride.runUntil("10:35:30");
    // Without rain on the first leg the rest would not show that rain can come twice, so the test
    // stops here if it is missing.
    ASSERT_EQ(ride.state().weatherState, 1);

    ride.runUntil("11:53:30");
    EXPECT_EQ(ride.status(), "雨になりました");
    // Rain is 1 on this leg as well, unlike on the Kodama 405, where the second leg uses 2.
    EXPECT_EQ(ride.state().weatherState, 1);
    ride.runUntil("12:55:30");
    EXPECT_EQ(ride.status(), "雨が　やみました");
    ride.runUntil("12:56:30");
    EXPECT_EQ(ride.status(), "次は 名古屋です。到着予定　13:04");
    // The vendor's draw at 12:37 was not queued; nothing checked here depends on how it falls.
    EXPECT_EQ(ride.state().weatherState, 0);
}

TEST(Kodama413Script, VendorLinesAreDrawnOncePerMinute)
{
    struct Case {
        const char* minute;
        const char* choice;   // half a second before the minute
        float draw, other;    // other would give the other line, were it drawn
        const char* text;
    };
    // The vendors call on a draw strictly above 0.5 at 11:29 and 11:31, and above 0.6 at 12:37.
    // Each pair has one draw on the threshold and one just over it.
    const Case cases[] = {
        {"11:29", "11:28:59.500", 0.5f, 0.9f, "次は 静岡です。到着予定　11:38"},
        {"11:29", "11:28:59.500", 0.51f, 0.1f, "お弁当に　お茶はいかがですか?"},
        {"11:31", "11:30:59.500", 0.5f, 0.9f, "次は 静岡です。到着予定　11:38"},
        {"11:31", "11:30:59.500", 0.51f, 0.1f, "コーヒーに紅茶、アイスクリームはいかがですか?"},
        {"12:37", "12:36:59.500", 0.6f, 0.9f, "次は 三河安城です。到着予定　12:51"},
        {"12:37", "12:36:59.500", 0.61f, 0.1f, "サンドイッチは　いかがでしょうか?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minute) + " draw " + std::to_string(c.draw));
        Ride ride(kodama413, c.choice);
        quietMap(ride);
        ride.sim.queueRandom({c.draw, c.other});
        // The text has to hold to the end of the minute; a second draw would take the other number
        // and change it.
        for (int second : {30, 59}) {
            ride.sim.runUntil(after(c.minute, second));
            EXPECT_EQ(ride.status(), c.text) << second;
            EXPECT_EQ(ride.state().randomCueDone, 1) << second;
        }
        // Half a minute into the next minute the flag is 0 again, ready for another vendor.
        ride.sim.runUntil(after(c.minute, 90));
        EXPECT_EQ(ride.state().randomCueDone, 0);
    }
}

TEST(Kodama413Script, ScriptedStopsKeepTheJourneyTimerRunning)
{
    struct Case {
        const char* station;
        LabelId label;
        const char* arrival;
        std::vector<const char*> standingTexts;  // one per minute from the arrival
        const char* departureText;
        int standingPos, departingPos;
    };
    const Case cases[] = {
        {"名古屋", Label17, "13:04", {"名古屋 到着", "名古屋　名古屋です"}, "名古屋　発車", 781, 782},
        {"米原", Label18, "13:36", {"米原　到着", "しばらく　停車します", "まもなく　発車します"},
         "米原を発車しました", 809, 810},
        {"京都", Label3, "14:02", {"京都 到着", "京都 京都です。まもなく、発車します。"}, "京都を発車しました", 833,
         834},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        // Declared before the simulation, which is given its address, so that it outlives it.
        ChimeLog chimes;
        // Half a minute before the arrival, plus half a second: 13:03:30.500 for 名古屋.
        const sim::TimeOfDay choice{after(c.arrival, -30).ms + 500};
        sim::Simulation s(choice, 1, &chimes);
        s.form().chooseMenu(MenuId::mnu413);
        const Board& board = s.form().board();
        const JourneyState& state = s.form().state();

        int minute = 0;
        for (const char* text : c.standingTexts) {
            // The middle of each standing minute: 13:04:30 and 13:05:30 for 名古屋.
            s.runUntil(after(c.arrival, minute * 60 + 30));
            EXPECT_EQ(board.label(Label6).caption, text) << minute;
            EXPECT_EQ(state.markerPos, c.standingPos) << minute;
            EXPECT_FLOAT_EQ(board.label(Label37).left, kodama413.markerLeft(c.standingPos)) << minute;
            EXPECT_EQ(board.label(c.label).foreColor, green) << minute;
            EXPECT_EQ(board.label(Label74).backColor, colours::platformView) << minute;
            EXPECT_TRUE(board.label(Label108).visible) << minute;
            EXPECT_EQ(state.speedKmh, 0) << minute;
            // At these stops the journey timer goes on and the stop timer stays off, so the texts
            // change with the timetable's minutes.
            EXPECT_TRUE(board.enabled(Timer11)) << minute;
            EXPECT_FALSE(board.enabled(Timer12)) << minute;
            EXPECT_FALSE(board.enabled(Timer9)) << minute;
            ++minute;
        }
        // No chime yet: these stops chime on departure, while those of the stop timer chime on
        // arrival.
        EXPECT_TRUE(chimes.minutes.empty());

        // minute now equals the number of standing minutes, so this is the departure minute: 3 for
        // 米原 gives 13:39:30.
        s.runUntil(after(c.arrival, minute * 60 + 30));
        EXPECT_EQ(board.label(Label6).caption, c.departureText);
        EXPECT_EQ(state.markerPos, c.departingPos);
        EXPECT_EQ(board.label(c.label).foreColor, buttonText);
        EXPECT_FALSE(board.label(Label108).visible);
        EXPECT_EQ(state.accelerating, 1);
        EXPECT_GT(state.speedKmh, 0);
        EXPECT_TRUE(board.enabled(Timer9));
        EXPECT_EQ(chimes.minutes.size(), 1u);
    }
}

TEST(Kodama413Script, SnowAtSekigaharaStopsTheGlitterWithoutHidingTheMarks)
{
    // Chosen a minute before the snow, so that its cue runs during the ride.
    Ride ride(kodama413, "13:29:00.500");
    ride.runUntil("13:30:30");
    EXPECT_EQ(ride.status(), "関ヶ原通過");
    EXPECT_EQ(ride.label(Label74).backColor, kNavy);
    for (LabelId glyph : kTreeGlyphs)
        EXPECT_EQ(ride.label(glyph).foreColor, white);

    ride.runUntil("13:34:30");
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    // White gives way to two different greens, so two glyphs of each are checked.
    EXPECT_EQ(ride.label(Label75).foreColor, kTreeGreen);
    EXPECT_EQ(ride.label(Label78).foreColor, kTreeGreen);
    EXPECT_EQ(ride.label(Label82).foreColor, kLightGreen);
    EXPECT_EQ(ride.label(Label90).foreColor, kLightGreen);

    // Draws of 0.5 light every mark and never pause the glitter.
    ride.runUntil("13:34:50");
    // Queued ten seconds before the cue of 13:35, so that the marks are lit when the glitter
    // stops. With numbers from the generator, which marks remain visible would be chance.
    for (int i = 0; i < 300; ++i)
        ride.sim.queueRandom({0.5f});
    ride.runUntil("13:35:30");
    EXPECT_EQ(ride.status(), "雪はやんだようです");
    // The cue stops both timers but does not touch the marks.
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));

    ride.runUntil("13:40:00");
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));
    // The marks stay as the glitter left them, also after the departure at 13:39. The Kodama 405
    // hides the grey ones at this point of its journey.
    expectAllVisible(ride.board(), roles::greySnowMarks, true);
    expectAllVisible(ride.board(), roles::whiteSnowMarks, true);
}

}  // namespace
}  // namespace orvenna::support
