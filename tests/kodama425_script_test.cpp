/*
 * Checks the Kodama 425 from the waiting text at Tokyo to the closing line at Shin-Osaka by
 * choosing it in a simulated window and reading the board at set times. Timer14 plays the minute
 * cues; at an ordinary stop Timer15 takes over, while at Nagoya, Maibara and Kyoto the script
 * plays the stop itself. Short rides start just before or inside the minute they examine, and the
 * fixture's rides start at 14:40 and carry their state through the whole journey. Where a random
 * roll matters, the numbers are queued before the clock runs to it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/ride.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;
using namespace colours;
using namespace support;

constexpr const char* kWaitingText = "発車時刻 15:10 までは、だいぶ時間があります。待合室で休みましょう。";
constexpr const char* kAfterArrivalText = "東京に帰りましょう";

// Left edge of the train marker for a markerPos of the Kodama 425.
float markerLeft(int markerPos) { return markerLeftAt(1149 - markerPos); }

// The window opened and the Kodama 425 chosen at one local time.
struct Ride : support::Ride {
    explicit Ride(const char* chosenAt) : support::Ride(MenuId::mnu425, chosenAt) {}

    // The landmark animations draw from the same generator, so enough copies are
    // queued that every draw up to the script's next roll gets this number.
    void queueDraws(float r)
    {
        // Since every copy is the same, a roll made twice would give the same text; that it
        // happens once is seen from weatherState and randomCueDone instead. The copies are meant
        // to last to the next roll, not through a long ride to a later one.
        for (int i = 0; i < 64; ++i)
            sim.queueRandom({r});
    }

    // Colours are compared as text so that a failed check prints something readable.
    std::string textColour(LabelId id) const { return toString(label(id).foreColor); }
    std::string background(LabelId id) const { return toString(label(id).backColor); }
};

// The first two rows are the same choice read before and after the train comes in. The third is
// chosen once it is already standing there: the marker shows, but the platform labels do not. The
// marker rests at 910 until the departure and at 1149 after the arrival.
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
    const Case cases[] = {
        {"14:30:00", "14:30:05", kWaitingText, 910, false, false},
        {"14:30:00", "14:49:05", "18番線に入線しました", 910, true, true},
        {"15:00:00", "15:00:05", "18番線に入線しています", 910, true, false},
        {"19:23:00", "19:23:05", kAfterArrivalText, 1149, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosenAt) + " → " + c.checkAt);
        Ride ride(c.chosenAt);
        ride.runUntil(c.checkAt);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.state().markerPos, c.markerPos);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(c.markerPos));
        EXPECT_EQ(ride.label(Label37).visible, c.markerShown);
        EXPECT_EQ(ride.label(Label108).visible, c.platformShown);
        EXPECT_EQ(ride.label(Label116).visible, c.platformShown);
        EXPECT_TRUE(ride.enabled(Timer14));
    }
}

// 19:23 is still accepted, as the last row of the test above shows. A minute later the choice only
// writes a notice, and the journey timer stays off.
TEST(Kodama425Script, CannotBeChosenFrom1924)
{
    Ride ride("19:24:00");
    ride.runUntil("19:24:05");
    EXPECT_EQ(ride.status(), "本日　こだま425号は、終了しております");
    EXPECT_FALSE(ride.enabled(Timer14));
}

// A leg rolls in one minute, ends in a later one and is cleared in the minute after that. With
// rain, weatherState stays 1 through the end minute, which then reports that the rain has stopped.
// A dry roll gives 2, which is already 0 by the end minute, and the ordinary line shows.
TEST(Kodama425Script, EachWeatherLegRollsOnceAndEndsWithItsOwnText)
{
    struct Leg {
        const char* chosenAt;
        const char* rollAt;
        // The line of the roll minute when it stays dry; otherText is its counterpart for the end
        // minute.
        const char* dryText;
        const char* endAt;
        const char* otherText;
        const char* resetAt;
    };
    const Leg first{"15:34:58.500", "15:35:50", "次は 小田原です。到着予定　15:50", "15:53:50",
                    "次は 熱海です。到着予定　16:00", "15:54:30"};
    const Leg second{"16:52:58.500", "16:53:50", "次は 掛川です。到着予定　17:00", "17:55:50",
                     "次は 名古屋です。到着予定　18:04", "17:56:30"};
    struct Case {
        // Refers to one of the two legs above, which must therefore outlive the table.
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
        Ride ride(c.leg.chosenAt);
        ride.queueDraws(c.draw);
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

// The first leg has to clear its rain by 16:52, and the second must then roll for itself.
TEST(Kodama425Script, SecondLegRollsAgainAfterARainyFirstLeg)
{
    Ride ride("15:34:58.500");
    ride.queueDraws(0.8f);
    ride.runUntil("15:35:30");
    // Without rain here there would be nothing to carry over, so the test ends.
    ASSERT_EQ(ride.state().weatherState, 1);
    ride.runUntil("16:52:50");
    EXPECT_EQ(ride.state().weatherState, 0);
    ride.runUntil("16:53:30");
    // The queued numbers need not last this long, so either result is accepted. What matters is
    // that a roll took place, leaving 1 or 2, and that the status line agrees with it.
    ASSERT_NE(ride.state().weatherState, 0);
    EXPECT_EQ(ride.status(), ride.state().weatherState == 1 ? "雨になりました" : "次は 掛川です。到着予定　17:00");
}

// The limit is 0.5 for all three vendors: 0.5 itself leaves the ordinary line, 0.51 brings the
// vendor. That includes 17:19, where 0.55 is enough, unlike the Kodama 413's last vendor, who
// needs more than 0.6.
TEST(Kodama425Script, VendorLinesShowForTheWholeMinuteWhenTheDrawIsAboveHalf)
{
    struct Case {
        const char* chosenAt;
        // Two seconds before the minute ends, so a line that gave way early would be noticed.
        const char* checkAt;
        float draw;
        const char* status;
        const char* reArmedAt;
    };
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
        Ride ride(c.chosenAt);
        ride.queueDraws(c.draw);
        ride.runUntil(c.checkAt);
        EXPECT_EQ(ride.status(), c.status);
        EXPECT_EQ(ride.state().randomCueDone, 1);
        // In the following minute the flag is down, ready for the next vendor.
        ride.runUntil(c.reArmedAt);
        EXPECT_EQ(ride.state().randomCueDone, 0);
    }
}

// Each row has a ride of its own, chosen within the minute it checks, so a row does not rely on
// the cues of earlier minutes.
TEST(Kodama425Script, WindowViewAtSceneChanges)
{
    struct Case {
        const char* checkAt;
        Colour view;
        // An empty value means that the row makes no statement about it. The building is Label79,
        // and the board colour is the background of the status line, Label6.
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
        // Overwrites the two digits of the seconds, so "15:19:40" becomes "15:19:10" and the ride
        // has thirty seconds before the check. This relies on the fixed HH:MM:SS form.
        chosenAt.replace(6, 2, "10");
        Ride ride(chosenAt.c_str());
        ride.runUntil(c.checkAt);
        EXPECT_EQ(ride.background(Label74), toString(c.view));
        if (c.building) {
            EXPECT_EQ(ride.label(Label79).visible, *c.building);
        }
        if (c.board) {
            EXPECT_EQ(ride.background(Label6), toString(*c.board));
        }
    }
}

// The warm colours are read two seconds after the choice, the green ones two seconds into 18:17,
// so the same ride sees the change in both directions of the cue.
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
    Ride ride("18:16:10");
    ride.runUntil("18:16:12");
    for (const Case& c : cases)
        EXPECT_EQ(ride.textColour(c.tree), toString(c.warm)) << static_cast<int>(c.tree);
    ride.runUntil("18:17:02");
    for (const Case& c : cases)
        EXPECT_EQ(ride.textColour(c.tree), toString(c.green)) << static_cast<int>(c.tree);
}

// The cue of 18:35 turns off both glitter timers. Choosing the train again in the same window must
// not start them anew, and the grey marks are then hidden.
TEST(Kodama425Script, SnowGlitterStopsAt1835ForLaterJourneysToo)
{
    Ride ride("18:34:58.500");
    ride.runUntil("18:34:59.800");
    // The glitter has to be running first, otherwise finding it off afterwards would prove
    // nothing.
    ASSERT_TRUE(ride.enabled(Timer5));
    ASSERT_TRUE(ride.enabled(Timer7));
    ride.runUntil("18:35:05");
    EXPECT_EQ(ride.status(), "雪はやんだようです");
    EXPECT_TRUE(ride.label(Label79).visible);

    ride.runUntil("18:40:00");
    ride.sim.form().chooseMenu(MenuId::mnu425);
    ride.runUntil("18:45:00");
    EXPECT_FALSE(ride.enabled(Timer5));
    EXPECT_FALSE(ride.enabled(Timer7));
    expectAllVisible(ride.board(), roles::greySnowMarks, false);
}

// On its tick in 15:26 the arrival cue records the station, position and label colour and starts
// Timer15, but leaves the approach text alone. The stop sequence replaces it a little later.
TEST(Kodama425Script, StopArrivalMinuteLeavesTheTextToTheStopSequence)
{
    const char* approach = "まもなく 新横浜です。横浜線は、お乗り換えです。到着予定 15:26";
    Ride ride("15:25:58.500");
    // Reads the board after the last tick of 15:25 and before the first of 15:26, to make sure the
    // approach text is there to be kept.
    ride.runUntil("15:25:59.800");
    ASSERT_EQ(ride.status(), approach);

    ride.runUntil("15:26:01");  // the arrival cue has run, the stop timer not yet
    EXPECT_EQ(ride.status(), approach);
    EXPECT_EQ(ride.state().stopStation, "新横浜");
    EXPECT_EQ(ride.state().markerPos, 928);
    EXPECT_EQ(ride.textColour(Label7), toString(green));
    EXPECT_TRUE(ride.enabled(Timer15));

    ride.runUntil("15:26:05");
    EXPECT_EQ(ride.status(), "新横浜 到着");
}

// One ride from the waiting room to after the arrival at Shin-Osaka.
class Kodama425Journey : public ::testing::Test {
protected:
    // Made afresh for each test of the fixture. The choice at 0.3 s past the second puts the ticks
    // at x.3, the first of them at 14:40:01.300.
    Ride ride{"14:40:00.300"};
};

TEST_F(Kodama425Journey, BoardsAtTokyoStopsAtEveryStationAndArrives)
{
    ride.sim.runFor(1500);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(0));  // the first tick draws from the reset
    // This takes in the second tick, at 14:40:02.300, and only then is the marker drawn at its
    // waiting position of 910. It is still hidden, so the first placing is not seen.
    ride.sim.runFor(1000);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, markerLeft(910));
    EXPECT_EQ(ride.status(), kWaitingText);
    EXPECT_FALSE(ride.label(Label37).visible);

    ride.runUntil("14:49:30");
    EXPECT_EQ(ride.status(), "18番線に入線しました");
    EXPECT_TRUE(ride.label(Label37).visible);
    EXPECT_EQ(ride.background(Label74), toString(colours::platformView));
    EXPECT_EQ(ride.textColour(Label1), toString(green));

    ride.runUntil("15:10:30");
    EXPECT_EQ(ride.status(), "発車しました");
    EXPECT_EQ(ride.state().markerPos, 911);
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_EQ(ride.state().chimePlayed, 1);
    EXPECT_FALSE(ride.label(Label108).visible);
    EXPECT_EQ(ride.background(Label74), toString(paleSkyBlue));
    EXPECT_EQ(ride.textColour(Label1), toString(buttonText));

    struct Stop {
        LabelId label;
        const char* station;
        const char* arriveAt;
        const char* departAt;
        // The distance from Shin-Osaka matches the Kodama 413's: here Shin-Yokohama gives 1149 -
        // 928 = 221, there 849 - 628 = 221.
        int standingPos;
        int departedPos;
        bool scripted;  // run by the script itself rather than the stop timer
        // Null for ordinary stops, whose texts are built from the station name. It may only be
        // read when scripted is true.
        const char* arrivalText;
        const char* departureText;
    };
    const Stop stops[] = {
        {Label7, "新横浜", "15:26:30", "15:27:30", 928, 929, false, nullptr, nullptr},
        {Label8, "小田原", "15:50:30", "15:51:30", 949, 950, false, nullptr, nullptr},
        {Label9, "熱海", "16:00:30", "16:01:30", 959, 960, false, nullptr, nullptr},
        {Label10, "三島", "16:11:30", "16:12:30", 971, 972, false, nullptr, nullptr},
        {Label11, "新富士", "16:24:30", "16:25:30", 983, 984, false, nullptr, nullptr},
        {Label12, "静岡", "16:38:30", "16:39:30", 996, 997, false, nullptr, nullptr},
        {Label13, "掛川", "17:00:30", "17:01:30", 1017, 1018, false, nullptr, nullptr},
        {Label14, "浜松", "17:12:30", "17:13:30", 1028, 1029, false, nullptr, nullptr},
        {Label15, "豊橋", "17:33:30", "17:34:30", 1049, 1050, false, nullptr, nullptr},
        {Label16, "三河安城", "17:51:30", "17:52:30", 1068, 1069, false, nullptr, nullptr},
        {Label17, "名古屋", "18:04:30", "18:06:30", 1081, 1082, true, "名古屋 到着", "名古屋　発車"},
        {Label2, "岐阜羽島", "18:19:30", "18:20:30", 1093, 1094, false, nullptr, nullptr},
        {Label18, "米原", "18:36:30", "18:39:30", 1109, 1110, true, "米原　到着", "米原を発車しました"},
        {Label3, "京都", "19:02:30", "19:04:30", 1133, 1134, true, "京都 到着", "京都を発車しました"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.station);
        const std::string name = stop.station;
        ride.runUntil(stop.arriveAt);
        // The choice between the two also keeps the null texts from being turned into a
        // std::string, which is not allowed.
        EXPECT_EQ(ride.status(), stop.scripted ? stop.arrivalText : name + "  " + name + "です");
        EXPECT_EQ(ride.textColour(stop.label), toString(green));
        EXPECT_EQ(ride.state().markerPos, stop.standingPos);
        EXPECT_EQ(ride.state().speedKmh, 0);
        EXPECT_TRUE(ride.label(Label108).visible);
        EXPECT_FALSE(ride.enabled(Timer9));
        // Either the script or the stop timer is in charge while the train stands, never both.
        EXPECT_EQ(ride.enabled(Timer14), stop.scripted);
        EXPECT_EQ(ride.enabled(Timer15), !stop.scripted);

        ride.runUntil(stop.departAt);
        EXPECT_EQ(ride.status(), stop.scripted ? stop.departureText : name + "を発車しました");
        EXPECT_EQ(ride.textColour(stop.label), toString(buttonText));
        EXPECT_EQ(ride.state().markerPos, stop.departedPos);
        EXPECT_EQ(ride.state().accelerating, 1);
        EXPECT_FALSE(ride.label(Label108).visible);
        EXPECT_TRUE(ride.enabled(Timer14));
        EXPECT_FALSE(ride.enabled(Timer15));
        EXPECT_EQ(ride.state().stopSeconds, 0);
        // Left to the scripted stops, as these are the ones whose departure cue is tested for the
        // chime.
        if (stop.scripted) {
            EXPECT_EQ(ride.state().chimePlayed, 1);
        }
    }

    // The arrival minute keeps the marker at distance 1149 - 1149 = 0, the left edge 450, and
    // Timer9 is off with the speed at 0.
    ride.runUntil("19:20:30");
    EXPECT_EQ(ride.status(), "新大阪 到着　　ご利用ありがとうございました。");
    EXPECT_EQ(ride.state().markerPos, 1149);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 450.0f);
    EXPECT_EQ(ride.textColour(Label19), toString(green));
    EXPECT_EQ(ride.background(Label74), toString(kPalePink));
    EXPECT_EQ(ride.state().speedKmh, 0);
    EXPECT_FALSE(ride.enabled(Timer9));

    ride.runUntil("19:30:00");
    EXPECT_EQ(ride.status(), kAfterArrivalText);
    // The terminus is black here instead of the button colour, so it is missing from the list
    // checked below.
    EXPECT_EQ(ride.textColour(Label19), toString(black));
    EXPECT_FLOAT_EQ(ride.label(Label37).left, 450.0f);
    EXPECT_TRUE(ride.enabled(Timer14));
    EXPECT_FALSE(ride.enabled(Timer15));
    EXPECT_FALSE(ride.enabled(Timer9));
    for (LabelId station : kStationsButShinOsaka)
        EXPECT_EQ(ride.textColour(station), toString(buttonText)) << static_cast<int>(station);
}

// Follows the chimePlayed flag over the whole ride. It goes up with a departure cue and has to be
// down again before the next one, or that departure could not be told from the last.
TEST_F(Kodama425Journey, ChimeIsReArmedAfterEachScriptedDeparture)
{
    struct Moment {
        const char* at;
        int chimePlayed;
    };
    // In order of time, as one ride passes through them all. After Tokyo, Nagoya and Maibara the
    // flag is down a minute later, but after Kyoto it is still up at 19:16 and down at 19:17.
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
}  // namespace orvenna
