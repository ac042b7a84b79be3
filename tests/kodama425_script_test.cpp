// The Kodama 425: its timetable, which the ride of every train walks, and what
// only this train does: the board before and after its journey, two weather
// legs, the vendors' calls, the window view at its scene changes, the warm
// trees at 18:16 and the end of the snow glitter.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/ride.h"
#include "support/train_ride.h"

namespace orvenna::support {
namespace {

using enum LabelId;
using enum TimerId;
using namespace colours;

// The Boarding entry is read half a minute into 14:49. The board test below sees the same text at
// 14:49:05, so it has to hold from the start of that minute.
constexpr Boarding kBoarding[] = {{"14:49:30", "18番線に入線しました"}};

// Each row gives the station, its label, the arrival and departure times, the two texts, the
// marker positions on arrival and departure, and whether the script runs the stop itself. The
// positions are not minutes of the day: 15:26 is minute 926 in kChimes but position 928 here. The
// departure position is one more than the arrival position. The three true rows, Nagoya, Maibara
// and Kyoto, are the ones whose chime falls in the departure minute.
constexpr Stop kStops[] = {
    {"新横浜", Label7, "15:26", "15:27", "新横浜  新横浜です", "新横浜を発車しました", 928, 929, false},
    {"小田原", Label8, "15:50", "15:51", "小田原  小田原です", "小田原を発車しました", 949, 950, false},
    {"熱海", Label9, "16:00", "16:01", "熱海  熱海です", "熱海を発車しました", 959, 960, false},
    {"三島", Label10, "16:11", "16:12", "三島  三島です", "三島を発車しました", 971, 972, false},
    {"新富士", Label11, "16:24", "16:25", "新富士  新富士です", "新富士を発車しました", 983, 984, false},
    {"静岡", Label12, "16:38", "16:39", "静岡  静岡です", "静岡を発車しました", 996, 997, false},
    {"掛川", Label13, "17:00", "17:01", "掛川  掛川です", "掛川を発車しました", 1017, 1018, false},
    {"浜松", Label14, "17:12", "17:13", "浜松  浜松です", "浜松を発車しました", 1028, 1029, false},
    {"豊橋", Label15, "17:33", "17:34", "豊橋  豊橋です", "豊橋を発車しました", 1049, 1050, false},
    {"三河安城", Label16, "17:51", "17:52", "三河安城  三河安城です", "三河安城を発車しました", 1068, 1069, false},
    {"名古屋", Label17, "18:04", "18:06", "名古屋 到着", "名古屋　発車", 1081, 1082, true},
    {"岐阜羽島", Label2, "18:19", "18:20", "岐阜羽島  岐阜羽島です", "岐阜羽島を発車しました", 1093, 1094, false},
    {"米原", Label18, "18:36", "18:39", "米原　到着", "米原を発車しました", 1109, 1110, true},
    {"京都", Label3, "19:02", "19:04", "京都 到着", "京都を発車しました", 1133, 1134, true},
};

constexpr Sample kSamples[] = {
    // The first tick places the marker from the reset markerPos before its cue sets 910.
    {.time = "14:40:01.800", .markerPos = 0},
    {.time = "14:40:02.800", .markerPos = 910},
    {.time = "15:11:30", .status = "こだま425号新大阪行きです"},
};

// Tokyo, the eleven stops of the stop timer (each in its arrival minute) and
// the departures from Nagoya, Maibara and Kyoto.
constexpr int kChimes[] = {910, 926, 950, 960, 971, 984, 998, 1020, 1032, 1053, 1071, 1086, 1099, 1119, 1144};

}  // namespace

// Chosen as the window opens at x.3 s, so the one-second journey ticks fall at x.3 s and the
// samples at x.8 s lie midway between two of them. The waiting board is read at 14:40:02.8 because
// the marker reaches 910 only with the second tick.
const TrainRide kodama425 = {
    .name = "kodama425",
    .menu = MenuId::mnu425,
    .journeyTimer = Timer14,
    .stopTimer = Timer15,
    .scrollerTimer = Timer9,
    .title = "Orvenna",
    .westbound = true,
    .openedAt = "14:40:00.300",
    .chooseAfterMs = 0,
    .waitingAt = "14:40:02.800",
    .waitingText = "発車時刻 15:10 までは、だいぶ時間があります。待合室で休みましょう。",
    .boarding = kBoarding,
    .originPos = 910,
    .departureAt = "15:10",
    .departurePos = 911,
    .standingSecond = ":30",
    .viewAfterDeparture = paleSkyBlue,
    .stops = kStops,
    .samples = kSamples,
    .arrivalAt = "19:20",
    .arrivalText = "新大阪 到着　　ご利用ありがとうございました。",
    .terminusPos = 1149,
    .lastArrivalMinute = "19:21",
    .closingText = "東京に帰りましょう",
    .chimeMinutes = kChimes,
};

namespace {

// The landmark animations draw from the same generator, so enough copies are
// queued that every draw up to the script's next roll gets this number.
void queueDraws(Ride& ride, float r)
{
    // A surplus stays queued after the roll under test and feeds later draws, so a test that rides
    // on for long cannot count on either its own number or a fresh one.
    for (int i = 0; i < 64; ++i)
        ride.sim.queueRandom({r});
}

// Comparing the toString form makes a failed expectation print the two colours as text.
std::string textColour(const Ride& ride, LabelId id) { return toString(ride.label(id).foreColor); }
std::string background(const Ride& ride, LabelId id) { return toString(ride.label(id).backColor); }

// The journey timer runs from the choice even while the train waits and after it has arrived. What
// differs between the cases is the text, the marker and the platform labels.
TEST(Kodama425Script, BoardWhenChosenBeforeAndAfterTheJourney)
{
    struct Case {
        const char* chosenAt;
        const char* checkAt;
        const char* status;
        int markerPos;
        bool markerShown;
        bool platformShown;
    };
    // The first two rows make the same choice and look at it twice, so they show the marker and
    // the platform appearing at 14:49. The third is chosen after that minute: its text says the
    // train is standing there, yet the platform labels stay hidden.
    const Case cases[] = {
        {"14:30:00", "14:30:05", kodama425.waitingText, 910, false, false},
        {"14:30:00", "14:49:05", "18番線に入線しました", 910, true, true},
        {"15:00:00", "15:00:05", "18番線に入線しています", 910, true, false},
        {"19:23:00", "19:23:05", kodama425.closingText, 1149, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosenAt) + " → " + c.checkAt);
        Ride ride(kodama425, c.chosenAt);
        // Five seconds allow several ticks. One would be too few, since the first tick still
        // places the marker from the reset markerPos 0 and only a later one from 910.
        ride.runUntil(c.checkAt);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.state().markerPos, c.markerPos);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, kodama425.markerLeft(c.markerPos));
        EXPECT_EQ(ride.label(Label37).visible, c.markerShown);
        EXPECT_EQ(ride.label(Label108).visible, c.platformShown);
        EXPECT_EQ(ride.label(Label116).visible, c.platformShown);
        EXPECT_TRUE(ride.enabled(Timer14));
    }
}

// The other side of the boundary in the last row above: a choice at 19:23:00 still gets the
// closing text and a running Timer14, while one at 19:24:00 gets the refusal and leaves the timer
// off.
TEST(Kodama425Script, CannotBeChosenFrom1924)
{
    Ride ride(kodama425, "19:24:00");
    ride.runUntil("19:24:05");
    EXPECT_EQ(ride.status(), "本日　こだま425号は、終了しております");
    EXPECT_FALSE(ride.enabled(Timer14));
}

// weatherState is 0 before a roll, 1 after a rainy one and 2 after a dry one. With 0.8 on the
// first leg it is 1 at 15:35:50, still 1 at 15:53:50 while the board says the rain has ended, and
// 0 at 15:54:30. With 0.7 it is 2 at 15:35:50 and already 0 at 15:53:50.
TEST(Kodama425Script, EachWeatherLegRollsOnceAndEndsWithItsOwnText)
{
    // dryText is the status in the roll minute when no rain comes, and otherText the status in the
    // end minute after a dry leg. They name different stations because the train has called at
    // stops in between.
    struct Leg {
        const char* chosenAt;
        const char* rollAt;
        const char* dryText;
        const char* endAt;
        const char* otherText;
        const char* resetAt;
    };
    const Leg first{"15:34:58.500", "15:35:50", "次は 小田原です。到着予定　15:50", "15:53:50",
                    "次は 熱海です。到着予定　16:00", "15:54:30"};
    const Leg second{"16:52:58.500", "16:53:50", "次は 掛川です。到着予定　17:00", "17:55:50",
                     "次は 名古屋です。到着予定　18:04", "17:56:30"};
    // The leg is held by reference, so first and second must outlive the table.
    struct Case {
        const Leg& leg;
        float draw;
        bool rains;
    };
    // Rain needs a draw above 0.7; 0.7 itself stays dry.
    const Case cases[] = {
        {first, 0.8f, true}, {first, 0.7f, false}, {second, 0.95f, true}, {second, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leg.rollAt) + " draw " + std::to_string(c.draw));
        Ride ride(kodama425, c.leg.chosenAt);
        // Queued 1.5 seconds before the roll minute begins, so the numbers are still there when
        // the script rolls.
        queueDraws(ride, c.draw);
        ride.runUntil(c.leg.rollAt);
        EXPECT_EQ(ride.status(), c.rains ? "雨になりました" : c.leg.dryText);
        EXPECT_EQ(ride.state().weatherState, c.rains ? 1 : 2);

        ride.runUntil(c.leg.endAt);
        EXPECT_EQ(ride.status(), c.rains ? "雨が　やみました" : c.leg.otherText);
        EXPECT_EQ(ride.state().weatherState, c.rains ? 1 : 0);

        ride.runUntil(c.leg.resetAt);
        EXPECT_EQ(ride.state().weatherState, 0);
    }
}

// A leg left at 1 or 2 would keep the next one from being seen to roll. The state therefore has to
// be back at 0 by 16:52:50, before the second leg begins at 16:53.
TEST(Kodama425Script, SecondLegRollsAgainAfterARainyFirstLeg)
{
    Ride ride(kodama425, "15:34:58.500");
    queueDraws(ride, 0.8f);
    ride.runUntil("15:35:30");
    ASSERT_EQ(ride.state().weatherState, 1);
    ride.runUntil("16:52:50");
    EXPECT_EQ(ride.state().weatherState, 0);
    ride.runUntil("16:53:30");
    // By now other draws may have used up the queue, so either outcome is accepted. What counts is
    // that a roll took place and that the text agrees with it.
    ASSERT_NE(ride.state().weatherState, 0);
    EXPECT_EQ(ride.status(), ride.state().weatherState == 1 ? "雨になりました" : "次は 掛川です。到着予定　17:00");
}

// The comparison is strict: 0.5 keeps the ordinary text and 0.51 brings the vendor. randomCueDone
// becomes 1 in both cases, because it records that the minute's roll was taken and not that a line
// was shown. It is 0 again by the middle of the next minute, ready for another call.
TEST(Kodama425Script, VendorLinesShowForTheWholeMinuteWhenTheDrawIsAboveHalf)
{
    struct Case {
        const char* chosenAt;
        const char* checkAt;
        float draw;
        const char* status;
        const char* reArmedAt;
    };
    // Checking at :58 shows that later ticks in the minute do not overwrite the line. The ordinary
    // text is not always the next stop: at 17:19 it is the one about the pine trees.
    const Case cases[] = {
        {"16:28:58.500", "16:29:58", 0.5f, "次は 静岡です。到着予定　16:38", "16:30:30"},
        {"16:28:58.500", "16:29:58", 0.6f, "お弁当に　お茶はいかがですか?", "16:30:30"},
        {"16:30:58.500", "16:31:58", 0.3f, "次は 静岡です。到着予定　16:38", "16:32:30"},
        {"16:30:58.500", "16:31:58", 0.51f, "コーヒーに紅茶、アイスクリームはいかがですか?", "16:32:30"},
        {"17:18:58.500", "17:19:58", 0.5f, "左窓に松並木が見られます", "17:20:30"},
        {"17:18:58.500", "17:19:58", 0.55f, "サンドイッチは　いかがでしょうか?", "17:20:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkAt) + " draw " + std::to_string(c.draw));
        Ride ride(kodama425, c.chosenAt);
        queueDraws(ride, c.draw);
        ride.runUntil(c.checkAt);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.state().randomCueDone, 1);
        ride.runUntil(c.reArmedAt);
        EXPECT_EQ(ride.state().randomCueDone, 0);
    }
}

TEST(Kodama425Script, WindowViewAtSceneChanges)
{
    // view is the background of Label74, building the visibility of Label79 and board the
    // background of Label6. An empty optional leaves that part unchecked in the row.
    struct Case {
        const char* checkAt;
        Colour view;
        std::optional<bool> building;
        std::optional<Colour> board;
    };
    // Each ride starts at a standstill a few seconds into the minute, so the
    // speed model leaves the scenery as the cue sets it.
    const Case cases[] = {
        {"15:19:40", blue, false, cyan},
        {"15:20:40", paleSkyBlue, true, std::nullopt},
        {"15:53:40", paleSkyBlue, false, std::nullopt},
        {"15:56:40", black, false, black},
        {"16:06:40", paleSkyBlue, std::nullopt, black},
        {"16:27:40", paleSkyBlue, false, std::nullopt},
        {"16:36:40", paleSkyBlue, true, std::nullopt},
        {"17:20:40", blue, false, std::nullopt},
        {"17:21:40", blue, std::nullopt, std::nullopt},
        {"17:22:40", paleSkyBlue, std::nullopt, std::nullopt},
        {"18:29:40", white, false, std::nullopt},
        {"18:30:40", kNavy, std::nullopt, std::nullopt},
        {"18:34:40", paleSkyBlue, std::nullopt, std::nullopt},
        {"19:20:40", kPalePink, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkAt);
        std::string chosenAt = c.checkAt;
        // Characters 6 and 7 are the seconds of HH:MM:SS, so a check at 15:19:40 gives a choice at
        // 15:19:10 and a ride of thirty seconds. A checkAt in another format would break this.
        chosenAt.replace(6, 2, "10");
        Ride ride(kodama425, chosenAt);
        ride.runUntil(c.checkAt);
        EXPECT_EQ(background(ride, Label74), toString(c.view));
        if (c.building) {
            EXPECT_EQ(ride.label(Label79).visible, *c.building);
        }
        if (c.board) {
            EXPECT_EQ(background(ride, Label6), toString(*c.board));
        }
    }
}

// The ride crosses one minute boundary. The second check comes only two seconds into 18:17, so the
// green must return as soon as the minute changes.
TEST(Kodama425Script, TreesTakeWarmColoursFor1816Only)
{
    struct Case {
        LabelId tree;
        Colour warm;
        Colour green;
    };
    const Case cases[] = {
        {Label75, kOlive, kTreeGreen},
        {Label78, kOrangeBrown, kTreeGreen},
        {Label82, kDarkRed, kLightGreen},
        {Label90, kYellow, kLightGreen},
    };
    Ride ride(kodama425, "18:16:10");
    ride.runUntil("18:16:12");
    // LabelId is a scoped enum, so it is cast to a number to name the tree in a failure message.
    for (const Case& c : cases)
        EXPECT_EQ(textColour(ride, c.tree), toString(c.warm)) << static_cast<int>(c.tree);
    ride.runUntil("18:17:02");
    for (const Case& c : cases)
        EXPECT_EQ(textColour(ride, c.tree), toString(c.green)) << static_cast<int>(c.tree);
}

TEST(Kodama425Script, SnowGlitterStopsAt1835ForLaterJourneysToo)
{
    Ride ride(kodama425, "18:34:58.500");
    ride.runUntil("18:34:59.800");
    // Both timers must be seen running first, otherwise finding them off later would prove
    // nothing.
    ASSERT_TRUE(ride.enabled(Timer5));
    ASSERT_TRUE(ride.enabled(Timer7));
    ride.runUntil("18:35:05");
    EXPECT_EQ(ride.status(), "雪はやんだようです");
    EXPECT_TRUE(ride.label(Label79).visible);

    // The second choice comes after 18:35, when the glitter has ended. Neither the choice nor the
    // five minutes of ticks after it may start the timers or show the grey marks again.
    ride.runUntil("18:40:00");
    ride.sim.form().chooseMenu(MenuId::mnu425);
    ride.runUntil("18:45:00");
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));
    expectAllVisible(ride.board(), roles::greySnowMarks, false);
}

// Ticks fall at x.5 s. The one at 15:26:00.5 moves the marker, turns the label green, stores the
// station and starts Timer15, but leaves the status alone. If that cue wrote a text too, the
// approach text would be gone by 15:26:01.
TEST(Kodama425Script, StopArrivalMinuteLeavesTheTextToTheStopSequence)
{
    const char* approach = "まもなく 新横浜です。横浜線は、お乗り換えです。到着予定 15:26";
    Ride ride(kodama425, "15:25:58.500");
    ride.runUntil("15:25:59.800");
    ASSERT_EQ(ride.status(), approach);

    ride.runUntil("15:26:01");  // the arrival cue has run, the stop timer not yet
    EXPECT_EQ(ride.status(), approach);
    EXPECT_EQ(ride.state().stopStation, "新横浜");
    EXPECT_EQ(ride.state().markerPos, 928);
    EXPECT_EQ(textColour(ride, Label7), toString(green));
    EXPECT_TRUE(ride.enabled(Timer15));

    ride.runUntil("15:26:05");
    // This is the short text at the start of the stop. The one in kStops for the same station is
    // longer and belongs to a later second.
    EXPECT_EQ(ride.status(), "新横浜 到着");
}

// chimePlayed stays 1 through the minute of a scripted departure and is 0 in the next for Tokyo,
// Nagoya and Maibara. After Kyoto at 19:04 it is still 1 at 19:16:30 and clears only by 19:17:30.
TEST(Kodama425Script, ChimeIsReArmedAfterEachScriptedDeparture)
{
    Ride ride(kodama425, kodama425.openedAt);
    struct Moment {
        const char* at;
        int chimePlayed;
    };
    // The moments must stay in ascending order, because a single ride runs through them.
    const Moment moments[] = {
        {"15:09:30", 0}, {"15:10:30", 1}, {"15:11:30", 0}, {"18:06:30", 1}, {"18:07:30", 0},
        {"18:39:30", 1}, {"18:40:30", 0}, {"19:04:30", 1}, {"19:16:30", 1}, {"19:17:30", 0},
    };
    for (const Moment& moment : moments) {
        ride.runUntil(moment.at);
        EXPECT_EQ(ride.state().chimePlayed, moment.chimePlayed) << moment.at;
    }
}

}  // namespace
}  // namespace orvenna::support
