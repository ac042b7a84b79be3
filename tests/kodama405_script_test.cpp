// The westbound morning Kodama 405: its timetable, which the ride of every
// train walks, and what only this train does: the snow at Sekigahara, its one
// rain, the vendors' calls and a choice in the middle of a stop.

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

// Describes one train as data and tests what sets it apart. The tables feed kodama405, which
// stands outside the unnamed namespaces while its tables stay inside. Each test hands it to a new
// Ride with the time of the choice, moves simulated time to a cue, and compares labels, timers and
// journey state. A draw meant for a random cue has to be placed with drawAt before the ride runs
// into that cue.
constexpr Stop kStops[] = {
    {"新横浜", Label7, "07:26", "07:27", "新横浜 到着", "新横浜を発車しました", 448, 449, false},
    {"小田原", Label8, "07:50", "07:51", "小田原 到着", "小田原を発車しました", 469, 470, false},
    {"熱海", Label9, "08:00", "08:01", "熱海 到着", "熱海を発車しました", 479, 480, false},
    {"三島", Label10, "08:11", "08:12", "三島 到着", "三島を発車しました", 491, 492, false},
    {"新富士", Label11, "08:24", "08:25", "新富士 到着", "新富士を発車しました", 503, 504, false},
    {"静岡", Label12, "08:38", "08:39", "静岡 到着", "静岡を発車しました", 516, 517, false},
    {"掛川", Label13, "09:00", "09:01", "掛川 到着", "掛川を発車しました", 537, 538, false},
    {"浜松", Label14, "09:12", "09:13", "浜松 到着", "浜松を発車しました", 548, 549, false},
    {"豊橋", Label15, "09:33", "09:34", "豊橋 到着", "豊橋を発車しました", 569, 570, false},
    {"三河安城", Label16, "09:51", "09:52", "三河安城 到着", "三河安城を発車しました", 588, 589, false},
    {"名古屋", Label17, "10:04", "10:06", "名古屋 到着", "名古屋　発車", 601, 602, true},
    {"岐阜羽島", Label2, "10:19", "10:20", "岐阜羽島 到着", "岐阜羽島を発車しました", 613, 614, false},
    {"米原", Label18, "10:36", "10:39", "米原　到着", "米原を発車しました", 629, 630, true},
    {"京都", Label3, "11:02", "11:04", "京都 到着", "京都を発車しました", 653, 654, true},
};

constexpr Boarding kBoarding[] = {
    {"06:52:30", "15番線に入線しました"},
    {"06:54:30", "15番線に入線しています"},
    {"07:09:30", "まもなく発車です"},
};

// A sample names just the fields it is about; the others keep their defaults.
constexpr Sample kSamples[] = {{.time = "07:11:30", .status = "こだま405号新大阪行きです"}};

// Tokyo, the eleven stops of the stop timer (each in its arrival minute) and
// the departures from Nagoya, Maibara and Kyoto.
constexpr int kChimes[] = {430, 446, 470, 480, 491, 504, 518, 540, 552, 573, 591, 606, 619, 639, 664};

}  // namespace

// The window opens on a full second and the train is chosen 100 ms later, so
// the journey ticks fall at x.1 s and nothing else draws a random number
// between a full second and the next tick.
const TrainRide kodama405 = {
    .name = "kodama405",
    .menu = MenuId::mnu405,
    .journeyTimer = Timer1,
    .stopTimer = Timer4,
    .scrollerTimer = Timer9,
    .title = "Orvenna",
    .westbound = true,
    .openedAt = "06:50:00",
    .chooseAfterMs = 100,
    .waitingAt = "06:51:30",
    .waitingText = "発車時刻 7:10 までは、だいぶ時間があります。待合室で休みましょう。",
    .boarding = kBoarding,
    .originPos = 430,
    .departureAt = "07:10",
    .departurePos = 431,
    .standingSecond = ":05",
    .viewAfterDeparture = paleSkyBlue,
    .stops = kStops,
    .samples = kSamples,
    .arrivalAt = "11:20",
    .arrivalText = "新大阪 到着　　ご利用ありがとうございました。",
    .terminusPos = 669,
    .lastArrivalMinute = "11:21",
    .closingText = "東京に帰りましょう",
    .chimeMinutes = kChimes,
};

namespace {

TEST(Kodama405Script, ShowsTheArrivalWhileTheTrainStillBrakes)
{
    // Choosing the train at the opening time runs the whole journey, so the speeds below come
    // after every stop on the way.
    Ride ride(kodama405, kodama405.openedAt);
    ride.runToJustBefore("11:20");
    // The arrival cue does not wait for the train to stand: the speed is 30 just before the minute
    // and still 20 ten seconds into it.
    EXPECT_EQ(ride.state().speedKmh, 30);
    ride.runTo("11:20", ":10");
    EXPECT_EQ(ride.status(), kodama405.arrivalText);
    EXPECT_EQ(ride.label(Label74).backColor, kPalePink);
    EXPECT_EQ(ride.label(Label19).foreColor, green);
    // The scroller and the stop timer are off at the terminus although the train is still moving.
    EXPECT_FALSE(ride.enabled(Timer9));
    EXPECT_FALSE(ride.enabled(Timer4));
    EXPECT_EQ(ride.state().braking, 1);
    EXPECT_EQ(ride.state().speedKmh, 20);
}

TEST(Kodama405Script, SnowAtSekigaharaSlowsTheTrainAndStopsTheGlitterForGood)
{
    // Chosen just after the departure from 岐阜羽島 at 10:20, which leaves time to reach 210 before
    // the snow.
    Ride ride(kodama405, "10:20:30");
    ride.runToJustBefore("10:29");
    EXPECT_EQ(ride.state().speedKmh, 210);

    ride.runTo("10:29");
    EXPECT_EQ(ride.status(), "雪が降ってきたようです");
    EXPECT_EQ(ride.label(Label74).backColor, kNavy);
    for (LabelId glyph : kTreeGlyphs)
        EXPECT_EQ(ride.label(glyph).foreColor, white) << static_cast<int>(glyph);
    ride.runToJustBefore("10:30");
    // The snow costs 60 km/h within its minute, and the next minute wins them back.
    EXPECT_EQ(ride.state().speedKmh, 150);

    ride.runTo("10:30");
    EXPECT_EQ(ride.status(), "関ヶ原通過");
    EXPECT_EQ(ride.state().accelerating, 1);
    ride.runToJustBefore("10:31");
    EXPECT_EQ(ride.state().speedKmh, 210);
    // The flag is cleared once 210 is reached; it does not stay on until another cue.
    EXPECT_EQ(ride.state().accelerating, 0);

    ride.runTo("10:33");
    EXPECT_EQ(ride.status(), "次は 米原です。到着予定　10:36");
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    // The glyphs turned white together but return to two different greens, so two of each are
    // checked.
    EXPECT_EQ(ride.label(Label75).foreColor, kTreeGreen);
    EXPECT_EQ(ride.label(Label78).foreColor, kTreeGreen);
    EXPECT_EQ(ride.label(Label82).foreColor, kLightGreen);
    EXPECT_EQ(ride.label(Label90).foreColor, kLightGreen);
    EXPECT_EQ(ride.state().braking, 1);

    ride.runTo("10:34");
    // The glitter has to be seen running here, or finding its timers off a minute later would
    // prove nothing.
    EXPECT_TRUE(ride.label(Label79).visible);
    EXPECT_TRUE(ride.enabled(Timer7));

    ride.runTo("10:35");
    EXPECT_EQ(ride.status(), "雪はやんだようです");
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));
    expectAllVisible(ride.board(), roles::greySnowMarks, false);

    // Well past the arrival at 11:20: no later cue has started the glitter again.
    ride.runTo("11:30");
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));
}

const char* const kOdawaraText = "次は 小田原です。到着予定　7:50";
const char* const kAtamiText = "次は 熱海です。";
const char* const kKakegawaText = "次は 掛川です。到着予定　9:00";
const char* const kNagoyaText = "次は 名古屋です。到着予定　10:04";

// The weather codes swap their meaning between the rolls. After 07:35, 1 is rain and 2 is dry;
// after 08:53, 2 is rain and 1 is dry. A 1 kept from the first leg therefore also rules out rain
// on the second.
struct RainCase {
    const char* name;
    const char* chosen;
    std::optional<float> firstDraw;  // the 07:35 roll, if the ride sees it
    const char* firstRoll;
    std::int16_t weatherAfterFirst;
    const char* firstEnd;            // status at 07:53
    std::int16_t weatherAfterFirstEnd;
    float secondDraw;                // queued for 08:53 whether or not the roll takes it
    const char* secondRoll;
    std::int16_t weatherAfterSecond;
    const char* secondEnd;           // status in the first second of 09:55
};

const RainCase kRainCases[] = {
    {"rain at Odawara", "07:30:00", 0.8f, "雨になりました", 1, "雨が　やみました", 1, 0.9f, "大井川通過", 1,
     kNagoyaText},
    {"dry at the threshold, then rain at Oigawa", "07:30:00", 0.7f, kOdawaraText, 2, kAtamiText, 0, 0.70001f,
     "雨になりました", 2, "雨が　やみました"},
    {"dry all the way", "07:30:00", 0.3f, kOdawaraText, 2, kAtamiText, 0, 0.7f, kKakegawaText, 1, kNagoyaText},
    {"chosen after the first roll", "07:40:00", std::nullopt, nullptr, 0, kAtamiText, 0, 0.9f, "雨になりました", 2,
     "雨が　やみました"},
};

TEST(Kodama405Script, MeetsRainAtMostOnce)
{
    for (const RainCase& c : kRainCases) {
        SCOPED_TRACE(c.name);
        Ride ride(kodama405, c.chosen);
        // Without a first draw the ride begins after 07:35 and firstRoll is null, so it must not
        // be compared.
        if (c.firstDraw) {
            ride.drawAt("07:35", *c.firstDraw);
            ride.runTo("07:35");
            EXPECT_EQ(ride.status(), c.firstRoll);
            EXPECT_EQ(ride.state().weatherState, c.weatherAfterFirst);
        }
        ride.runTo("07:53");
        // After rain the state stays at 1 beyond this cue; after a dry roll it returns to 0, which
        // lets 08:53 roll again.
        EXPECT_EQ(ride.status(), c.firstEnd);
        EXPECT_EQ(ride.state().weatherState, c.weatherAfterFirstEnd);

        ride.drawAt("08:53", c.secondDraw);
        ride.runTo("08:53");
        EXPECT_EQ(ride.status(), c.secondRoll);
        EXPECT_EQ(ride.state().weatherState, c.weatherAfterSecond);

        // The 09:55 cue puts the state back to 0 after its report, so the next
        // tick of the minute finds no rain and shows the next stop instead.
        ride.runTo("09:55", ":00.500");
        // Half a second into the minute, just the tick at 09:55:00.1 has run.
        EXPECT_EQ(ride.status(), c.secondEnd);
        EXPECT_EQ(ride.state().weatherState, 0);
        ride.runTo("09:55");
        EXPECT_EQ(ride.status(), kNagoyaText);
    }
}

struct VendorCall {
    const char* minute;
    float draw;
    const char* status;
};

struct VendorRide {
    const char* name;
    VendorCall calls[3];
};

const char* const kShizuokaText = "次は 静岡です。到着予定　8:38";
const char* const kToyohashiText = "次は 豊橋です。到着予定　9:33";

// The two rides put every draw on opposite sides of its threshold. A silent vendor leaves the next
// stop's text in place.
const VendorRide kVendorRides[] = {
    {"every vendor calls",
     {{"08:29", 0.6f, "お弁当に　お茶はいかがですか?"},
      {"08:31", 0.95f, "コーヒーに紅茶、アイスクリームはいかがですか?"},
      {"09:22", 0.9f, "サンドイッチは　いかがでしょうか?"}}},
    {"no vendor calls",
     {{"08:29", 0.5f, kShizuokaText}, {"08:31", 0.3f, kShizuokaText}, {"09:22", 0.1f, kToyohashiText}}},
};

TEST(Kodama405Script, VendorsCallAtRandomOncePerWindow)
{
    for (const VendorRide& v : kVendorRides) {
        SCOPED_TRACE(v.name);
        Ride ride(kodama405, "08:28:00");
        for (const VendorCall& call : v.calls) {
            SCOPED_TRACE(call.minute);
            ride.drawAt(call.minute, call.draw);
            ride.runTo(call.minute);
            EXPECT_EQ(ride.status(), call.status);
            // The flag is 1 after a silent draw too: it records that the draw was made, not that a
            // vendor called.
            EXPECT_EQ(ride.state().randomCueDone, 1);
        }
        // The sandwich window lasts two minutes and keeps its first draw.
        ride.runTo("09:23", ":59.500");
        // Still inside the window, at the end of its second minute. A draw on each tick would by
        // now have replaced the text.
        EXPECT_EQ(ride.status(), v.calls[2].status);
        ride.runTo("09:24");
        EXPECT_EQ(ride.status(), kToyohashiText);
        EXPECT_EQ(ride.state().randomCueDone, 0);
    }
}

TEST(Kodama405Script, ChoosingAgainDuringAVendorMinuteDrawsAgain)
{
    Ride ride(kodama405, "08:29:00");
    ride.drawAt("08:29", 0.9f, ":01");
    ride.runTo("08:29", ":10");
    EXPECT_EQ(ride.status(), "お弁当に　お茶はいかがですか?");

    ride.drawAt("08:29", 0.1f, ":20");
    // Choosing the train again makes the script draw afresh, although this minute's draw was
    // already taken. The 0.1 keeps the vendor silent, so the text changes to the next stop.
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.runTo("08:29", ":21");
    EXPECT_EQ(ride.status(), kShizuokaText);
}

TEST(Kodama405Script, ChosenInAnArrivalMinuteRunsTheWholeStopIntoTheNextMinute)
{
    // The first tick, at 07:26:31.1, is the arrival; the stop counts from 07:26:32.1.
    Ride ride(kodama405, "07:26:30");
    ChimeLog chimes;
    ride.sim.setObserver(&chimes);

    ride.runTo("07:26", ":31.500");
    // The tick at 07:26:31.1 has named the station and started the stop timer, which has not yet
    // counted.
    EXPECT_EQ(ride.state().stopStation, "新横浜");
    EXPECT_TRUE(ride.enabled(Timer4));
    EXPECT_EQ(ride.label(Label7).foreColor, green);

    ride.runTo("07:26", ":45");
    EXPECT_EQ(ride.status(), "新横浜  新横浜です");
    // The stop timer has taken over and the journey timer is off, so no timetable cue can
    // interrupt the stop.
    EXPECT_FALSE(ride.enabled(Timer1));

    // A full minute of the stop has passed, counted from its own start. The timetable's 07:27:00
    // did not cut it short.
    ride.runTo("07:27", ":31.500");
    EXPECT_EQ(ride.status(), "発車");
    EXPECT_TRUE(ride.enabled(Timer4));
    EXPECT_EQ(ride.state().accelerating, 0);
    // 447 is 07:27. The timetable's chime for this stop is at 446, and the late choice moves it
    // into the next minute.
    EXPECT_EQ(chimes.minutes, std::vector<int>{447});

    ride.runTo("07:27", ":33.500");
    EXPECT_EQ(ride.status(), "新横浜を発車しました");
    EXPECT_FALSE(ride.enabled(Timer4));
    // The train speeds up and the marker moves on just when the stop timer has finished, two
    // seconds after 発車.
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_EQ(ride.state().markerPos, 449);
}

}  // namespace
}  // namespace orvenna::support
