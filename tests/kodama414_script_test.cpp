// The eastbound Kodama 414 as the running program shows it, from boarding at
// Shin-Osaka to the closing line at Tokyo.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

constexpr const char* kWaitingText = "発車時刻 12:00 までは、だいぶ時間があります。待合室で休みましょう。";
constexpr const char* kArrivedText = "東京に到着しました。ご利用ありがとうございました。";
// Shown from 16:12; the arrival text holds through 16:10 and 16:11.
constexpr const char* kClosingText = "京都にもどりましょう";

// Where the marker stands for a markerPos, measured from the Shin-Osaka end.
float markerLeft(int pos) { return markerLeftAt(pos - 720); }

// Opens the window at `opened` and chooses the train half a second later, so
// that its ticks fall at x.5 s, clear of the animation timers (x.0, x.2, x.4 …).
struct Ride : support::Ride {
    explicit Ride(const char* opened) : support::Ride(MenuId::mnu414, opened, 500) {}
};

// One row of the timetable. In each row departurePos is arrivalPos plus one, because the marker
// rests for the whole stop and moves on with the departure cue.
struct Stop {
    const char* station;
    LabelId label;
    const char* arrival;
    const char* departure;
    // A position is not a minute of the day: Maibara is reached at 12:41, minute 761, but at
    // position 760.
    int arrivalPos;
    int departurePos;
    bool byStopTimer;  // Maibara is run by the script itself
};

// Rows must stay in order of travel, since the test runs the clock from one to the next.
constexpr Stop kStops[] = {
    {"京都", Label3, "12:16", "12:17", 736, 737, true},
    {"米原", Label18, "12:41", "12:43", 760, 761, false},
    {"岐阜羽島", Label2, "13:00", "13:01", 776, 777, true},
    {"名古屋", Label17, "13:13", "13:14", 788, 789, true},
    {"三河安城", Label16, "13:29", "13:30", 801, 802, true},
    {"豊橋", Label15, "13:49", "13:50", 820, 821, true},
    {"浜松", Label14, "14:05", "14:06", 841, 842, true},
    {"掛川", Label13, "14:22", "14:23", 852, 853, true},
    {"静岡", Label12, "14:39", "14:40", 873, 874, true},
    {"新富士", Label11, "14:56", "14:57", 886, 887, true},
    {"三島", Label10, "15:09", "15:10", 898, 899, true},
    {"熱海", Label9, "15:19", "15:20", 910, 911, true},
    {"小田原", Label8, "15:33", "15:34", 920, 921, true},
    {"新横浜", Label7, "15:53", "15:54", 941, 942, true},
};

// A single ride through all the stops, so leftovers of one stop would show at the next. Timer2
// plays the script and Timer6 the ordinary stops; exactly one of them is on while the train
// stands, as byStopTimer says. Timer10 is off during a stop and on again from the departure.
TEST(Kodama414Script, RidesFromShinOsakaToTokyoStoppingAtEveryStation)
{
    Ride ride("11:45:00");
    // Holds the minute of the day of each chime, so 12:16 is 12 * 60 + 16 = 736. Ordinary stops
    // chime in the arrival minute, while Maibara chimes on leaving, hence 763 for 12:43 and no
    // 761.
    ChimeLog chimes;
    ride.sim.setObserver(&chimes);

    ride.sim.runFor(1000);
    EXPECT_EQ(ride.board().formCaption(), "Tesmaro");
    EXPECT_EQ(ride.status(), kWaitingText);
    EXPECT_FALSE(ride.label(Label37).visible);
    // The hidden marker is still placed from position 0. By 11:50 it stands at 450, the Shin-Osaka
    // end.
    EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(0));

    ride.runTo("11:50");
    EXPECT_EQ(ride.status(), "24番線に入線しました");
    EXPECT_TRUE(ride.label(Label37).visible);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 450);
    EXPECT_EQ(ride.label(Label19).foreColor, green);
    EXPECT_EQ(ride.label(Label74).backColor, colours::platformView);
    EXPECT_TRUE(ride.label(Label108).visible);

    ride.runTo("12:00");
    EXPECT_EQ(ride.status(), "発車しました");
    EXPECT_EQ(ride.label(Label19).foreColor, buttonText);
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    EXPECT_FALSE(ride.label(Label108).visible);
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_TRUE(ride.enabled(Timer10));

    for (const Stop& stop : kStops) {
        SCOPED_TRACE(stop.station);
        const std::string name = stop.station;
        ride.runTo(stop.arrival);
        // By this moment an ordinary stop has moved on to the repeated name, whereas the script
        // shows its arrival text at Maibara.
        EXPECT_EQ(ride.status(), stop.byStopTimer ? name + "  " + name + "です" : name + " 到着");
        EXPECT_EQ(ride.label(stop.label).foreColor, green);
        EXPECT_EQ(ride.label(Label74).backColor, colours::platformView);
        EXPECT_TRUE(ride.label(Label108).visible);
        EXPECT_EQ(ride.enabled(Timer6), stop.byStopTimer);
        EXPECT_EQ(ride.enabled(Timer2), !stop.byStopTimer);
        EXPECT_FALSE(ride.enabled(Timer10));
        EXPECT_EQ(ride.state().speedKmh, 0);
        // Shin-Yokohama gives 941 - 720 = 221, the same distance as 849 - 628 for the Kodama 413
        // coming the other way.
        EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(stop.arrivalPos));

        ride.runTo(stop.departure);
        EXPECT_EQ(ride.status(), name + "を発車しました");
        EXPECT_EQ(ride.label(stop.label).foreColor, buttonText);
        EXPECT_FALSE(ride.label(Label108).visible);
        EXPECT_FALSE(ride.enabled(Timer6));
        EXPECT_TRUE(ride.enabled(Timer2));
        EXPECT_TRUE(ride.enabled(Timer10));
        EXPECT_EQ(ride.state().stopSeconds, 0);
        EXPECT_EQ(ride.state().accelerating, 1);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(stop.departurePos));
    }

    ride.runTo("16:10");
    EXPECT_EQ(ride.status(), kArrivedText);
    EXPECT_EQ(ride.label(Label74).backColor, kPalePink);
    EXPECT_FALSE(ride.enabled(Timer10));
    EXPECT_FALSE(ride.enabled(Timer6));
    EXPECT_EQ(ride.label(Label1).foreColor, green);
    EXPECT_EQ(ride.state().speedKmh, 0);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 10949.987f);
    for (LabelId station : kStationsButTokyo)
        EXPECT_EQ(ride.label(station).foreColor, buttonText) << static_cast<int>(station);

    // 16:11 is the last minute of the arrival, 16:12 the first of the closing line.
    ride.runTo("16:11", ":59.600");
    EXPECT_EQ(ride.status(), kArrivedText);
    EXPECT_EQ(ride.label(Label1).foreColor, green);
    // Ticks fall on the half second, so the two reads follow the last tick of 16:11 and the first
    // tick of 16:12.
    ride.runTo("16:12", ":00.600");
    EXPECT_EQ(ride.status(), kClosingText);
    EXPECT_EQ(ride.label(Label1).foreColor, black);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 10949.987f);
    EXPECT_TRUE(ride.enabled(Timer2));

    // The departure at Shin-Osaka, the thirteen stops and the departure from Maibara.
    EXPECT_EQ(chimes.minutes, (std::vector<int>{720, 736, 763, 780, 793, 809, 829, 845, 862, 879, 896, 909,
                                                919, 933, 953}));

    // Choosing another train must replace the caption that the Kodama 414 put on the window.
    ride.sim.form().chooseMenu(MenuId::mnu435);
    ride.sim.runFor(1000);
    EXPECT_EQ(ride.board().formCaption(), "Orvenna");
}

// Starts after the departure from Maibara, so the ride meets these cues while running. Label79 is
// hidden at 12:50 and back by 12:57, when the trees have their greens again. The second time, the
// reads at 14:02 and 14:03 pin down the minute of its return.
TEST(Kodama414Script, SnowsAtSekigaharaAndHidesTheBuildingForItsMinutes)
{
    Ride ride("12:43:30");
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

// The rain text lasts for one minute, but weatherState stays 1 until 14:11 and selects the line
// shown at 14:10 and 14:11. A dry roll leaves 2 at first, which is back to 0 by 14:10.
TEST(Kodama414Script, RainRollsAt1331AndEndsAt1410)
{
    for (const RainCase& c : kRainCases) {
        SCOPED_TRACE(c.name);
        Ride ride(c.chosen);
        const JourneyState& state = ride.state();
        if (c.draw) {
            // The roll is the first draw after this moment: the 13:31:00.5 tick.
            ride.runTo("13:31", ":00.450");
            EXPECT_EQ(state.weatherState, 0);
            // Queued earlier, the number could go to an animation; queued after the tick, it would
            // come too late for the roll.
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

// Chosen in the middle of the stop, the train stands at its position with speed 0 but without the
// platform view, which a ride present at 12:41 does get. The departure cue must still work from
// there, with chime, acceleration and one step of the marker.
TEST(Kodama414Script, ChosenDuringTheMaibaraStopLeavesWithTheChime)
{
    Ride ride("12:42:10");
    ChimeLog chimes;
    ride.sim.setObserver(&chimes);

    ride.runTo("12:42");
    EXPECT_EQ(ride.status(), "まもなく　発車します");
    EXPECT_FALSE(ride.label(Label108).visible);
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(760));
    EXPECT_EQ(ride.state().speedKmh, 0);
    EXPECT_TRUE(chimes.minutes.empty());

    ride.runTo("12:43");
    EXPECT_EQ(ride.status(), "米原を発車しました");
    EXPECT_EQ(chimes.minutes, std::vector<int>{763});
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(761));
}

}  // namespace
}  // namespace orvenna
