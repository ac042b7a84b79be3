// The eastbound Kodama 414: its timetable, which the ride of every train
// walks, and what only this train does: its own window title, the snow that
// hides the building, its rain and the Maibara stop it runs itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

constexpr Boarding kBoarding[] = {{"11:50:30", "24番線に入線しました"}};

constexpr Stop kStops[] = {
    {"京都", Label3, "12:16", "12:17", "京都  京都です", "京都を発車しました", 736, 737, false},
    {"米原", Label18, "12:41", "12:43", "米原 到着", "米原を発車しました", 760, 761, true},
    {"岐阜羽島", Label2, "13:00", "13:01", "岐阜羽島  岐阜羽島です", "岐阜羽島を発車しました", 776, 777, false},
    {"名古屋", Label17, "13:13", "13:14", "名古屋  名古屋です", "名古屋を発車しました", 788, 789, false},
    {"三河安城", Label16, "13:29", "13:30", "三河安城  三河安城です", "三河安城を発車しました", 801, 802, false},
    {"豊橋", Label15, "13:49", "13:50", "豊橋  豊橋です", "豊橋を発車しました", 820, 821, false},
    {"浜松", Label14, "14:05", "14:06", "浜松  浜松です", "浜松を発車しました", 841, 842, false},
    {"掛川", Label13, "14:22", "14:23", "掛川  掛川です", "掛川を発車しました", 852, 853, false},
    {"静岡", Label12, "14:39", "14:40", "静岡  静岡です", "静岡を発車しました", 873, 874, false},
    {"新富士", Label11, "14:56", "14:57", "新富士  新富士です", "新富士を発車しました", 886, 887, false},
    {"三島", Label10, "15:09", "15:10", "三島  三島です", "三島を発車しました", 898, 899, false},
    {"熱海", Label9, "15:19", "15:20", "熱海  熱海です", "熱海を発車しました", 910, 911, false},
    {"小田原", Label8, "15:33", "15:34", "小田原  小田原です", "小田原を発車しました", 920, 921, false},
    {"新横浜", Label7, "15:53", "15:54", "新横浜  新横浜です", "新横浜を発車しました", 941, 942, false},
};

constexpr Sample kSamples[] = {
    // Before the train has a place, the marker stands where markerPos 0 puts it.
    {.time = "11:45:01.500", .markerPos = 0},
    {.time = "12:01:30", .status = "こだま414号東京行きです"},
    {.time = "12:02:30", .status = "名古屋には、13時13分　東京には、16時10分　到着予定です"},
};

// The departure at Shin-Osaka, the thirteen stops and the departure from Maibara.
constexpr int kChimes[] = {720, 736, 763, 780, 793, 809, 829, 845, 862, 879, 896, 909, 919, 933, 953};

}  // namespace

// Chosen half a second after the window opens, so that its ticks fall at
// x.5 s, clear of the animation timers (x.0, x.2, x.4 …).
const TrainRide kodama414 = {
    .name = "kodama414",
    .menu = MenuId::mnu414,
    .journeyTimer = Timer2,
    .stopTimer = Timer6,
    .scrollerTimer = Timer10,
    .title = "Tesmaro",
    .westbound = false,
    .openedAt = "11:45:00",
    .chooseAfterMs = 500,
    .waitingAt = "11:45:01.500",
    .waitingText = "発車時刻 12:00 までは、だいぶ時間があります。待合室で休みましょう。",
    .boarding = kBoarding,
    .originPos = 720,
    .departureAt = "12:00",
    .departurePos = 721,
    .standingSecond = ":30",
    .viewAfterDeparture = paleSkyBlue,
    .stops = kStops,
    .samples = kSamples,
    .arrivalAt = "16:10",
    .arrivalText = "東京に到着しました。ご利用ありがとうございました。",
    .terminusPos = 959,
    .lastArrivalMinute = "16:11",
    .closingText = "京都にもどりましょう",
    .chimeMinutes = kChimes,
};

namespace {

TEST(Kodama414Script, AnotherTrainBringsBackTheWindowsOwnTitle)
{
    Ride ride(kodama414, "16:12:00");
    ride.sim.runFor(1000);
    EXPECT_EQ(ride.board().formCaption(), "Tesmaro");
    ride.sim.form().chooseMenu(MenuId::mnu435);
    ride.sim.runFor(1000);
    EXPECT_EQ(ride.board().formCaption(), "Orvenna");
}

TEST(Kodama414Script, SnowsAtSekigaharaAndHidesTheBuildingForItsMinutes)
{
    Ride ride(kodama414, "12:43:30");
    ride.runTo("12:50");
    EXPECT_FALSE(ride.label(Label79).visible);
    ride.runTo("12:55");
    EXPECT_EQ(ride.label(Label75).foreColor, white);
    ride.runTo("12:57");
    EXPECT_TRUE(ride.label(Label79).visible);
    EXPECT_EQ(ride.label(Label75).foreColor, kTreeGreen);
    EXPECT_EQ(ride.label(Label82).foreColor, kLightGreen);

    ride.runTo("13:57");
    EXPECT_FALSE(ride.label(Label79).visible);
    ride.runTo("14:02");
    EXPECT_FALSE(ride.label(Label79).visible);
    ride.runTo("14:03");
    EXPECT_TRUE(ride.label(Label79).visible);
}

// A case without a draw is chosen after 13:31, so its roll and weatherAfterRoll are never read.
struct RainCase {
    const char* name;
    const char* chosen;
    std::optional<float> draw;  // the draw of the 13:31 roll, if the ride sees it
    const char* roll;           // status at 13:31, if the ride sees it
    std::int16_t weatherAfterRoll;
    const char* end;            // status at 14:10 and 14:11
    std::int16_t weatherDuringEnd;
};

// Also the line that a wet ride returns to at 13:32; the next one does the same at 14:12.
const char* const kToyohashiText = "次は 豊橋です。到着予定　13:49";
const char* const kKakegawaText = "次は 掛川です。到着予定　14:22";

const RainCase kRainCases[] = {
    {"rain", "13:30:10", 0.9f, "雨になりました", 1, "雨が　やみました", 1},
    {"just above the threshold", "13:30:10", 0.70001f, "雨になりました", 1, "雨が　やみました", 1},
    {"at the threshold stays dry", "13:30:10", 0.7f, kToyohashiText, 2, kKakegawaText, 0},
    {"chosen after the roll", "13:40:10", std::nullopt, nullptr, 0, kKakegawaText, 0},
};

TEST(Kodama414Script, RainRollsAt1331AndEndsAt1410)
{
    for (const RainCase& c : kRainCases) {
        SCOPED_TRACE(c.name);
        Ride ride(kodama414, c.chosen);
        const JourneyState& state = ride.state();
        if (c.draw) {
            // The roll is the first draw after this moment: the 13:31:00.5 tick.
            ride.runTo("13:31", ":00.450");
            EXPECT_EQ(state.weatherState, 0);
            ride.sim.queueRandom({*c.draw});
            ride.runTo("13:31");
            EXPECT_EQ(ride.status(), c.roll);
            EXPECT_EQ(state.weatherState, c.weatherAfterRoll);
            ride.runTo("13:32");
            EXPECT_EQ(ride.status(), kToyohashiText);
        }
        for (const char* minute : {"14:10", "14:11"}) {
            ride.runTo(minute);
            EXPECT_EQ(ride.status(), c.end) << minute;
            EXPECT_EQ(state.weatherState, c.weatherDuringEnd) << minute;
        }
        ride.runTo("14:12");
        EXPECT_EQ(ride.status(), kKakegawaText);
        EXPECT_EQ(state.weatherState, 0);
    }
}

TEST(Kodama414Script, ChosenDuringTheMaibaraStopLeavesWithTheChime)
{
    Ride ride(kodama414, "12:42:10");
    ChimeLog chimes;
    ride.sim.setObserver(&chimes);

    ride.runTo("12:42");
    EXPECT_EQ(ride.status(), "まもなく　発車します");
    EXPECT_FALSE(ride.label(Label108).visible);
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, kodama414.markerLeft(760));
    EXPECT_EQ(ride.state().speedKmh, 0);
    EXPECT_TRUE(chimes.minutes.empty());

    ride.runTo("12:43");
    EXPECT_EQ(ride.status(), "米原を発車しました");
    EXPECT_EQ(chimes.minutes, std::vector<int>{763});
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, kodama414.markerLeft(761));
}

}  // namespace
}  // namespace orvenna::support
