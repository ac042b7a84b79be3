/*
 * Tests the shared journey machinery piece by piece: the train choice and its reset, the journey
 * tick that places the marker, the speed gauge, and the speed model that accelerates and brakes.
 * Many tests plant values in the form's state, call a tick or model function directly and read the
 * board's labels and timers. Where a real timetable would interfere, a train whose cues set
 * nothing is used, so position, speed and scenery come from the planted state alone.
 */
#include <gtest/gtest.h>

#include "journey/journey_tick.h"
#include "journey/speed_model.h"
#include "journey/trains.h"
#include "sim/simulation.h"
#include "support/board_values.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;
using sim::at;

// A journey whose cues set nothing, so the speed model and the gauge run alone.
constexpr std::vector<journey::Cue> quietCues()
{
    // Two cues meet at 00:01, so between them they cover the whole day without a gap.
    return {journey::cue(journey::before("00:01")), journey::cue(journey::from("00:01"))};
}

constexpr auto kQuietTable = journey::packScript<quietCues>();

const journey::Script& quietScript()
{
    // Static, because callers keep a reference to the script after this function returns.
    static constexpr journey::Script script = kQuietTable;
    return script;
}

journey::Train quietTrain()
{
    journey::Train t = journey::train(journey::TrainId::Kodama405);
    // Just the script is swapped; the rest of the train stays as Kodama 405 defines it, so the
    // marker still runs westbound.
    t.script = quietScript;
    return t;
}

std::string caption(sim::Simulation& s, LabelId id) { return s.form().board().label(id).caption; }

TEST(TrainChoice, IsAvailableUntilTheCutOffMinute)
{
    struct Case {
        const char* time;
        MenuId command;
        TimerId journeyTimer;
        bool starts;
        const char* name;
        const char* times;  // shown when it starts
        const char* ended;  // shown when it has ended for the day
    };
    const char* const k405[] = {"こだま405号新大阪行き", "7:10発---11:20着予定", "本日　こだま405号は、終了しております"};
    const char* const k413[] = {"こだま413号新大阪行き", "10:10発---14:20着予定", "本日　こだま413号は、終了しております"};
    const char* const k414[] = {"こだま414号東京行き", "12:00発---16:10着予定", "本日　こだま414号は、終了しております"};
    const char* const k425[] = {"こだま425号新大阪行き", "15:10発---19:20着予定", "本日　こだま425号は、終了しております"};
    const char* const k435[] = {"こだま435号新大阪行き", "19:07発---23:26着予定", "本日　こだま435号は、終了しております"};
    // Pairs on either side of a limit show that the whole minute counts: Kodama 405 still starts
    // at 11:22:30 and is refused at 11:23:00. Kodama 435 has no refusal here, since it starts at
    // 23:59 and again at 00:00.
    const Case cases[] = {
        {"11:22:30", MenuId::mnu405, Timer1, true, k405[0], k405[1], k405[2]},
        {"11:23:00", MenuId::mnu405, Timer1, false, k405[0], k405[1], k405[2]},
        {"14:24:59", MenuId::mnu413, Timer11, true, k413[0], k413[1], k413[2]},
        {"14:25:00", MenuId::mnu413, Timer11, false, k413[0], k413[1], k413[2]},
        {"16:13:00", MenuId::mnu414, Timer2, true, k414[0], k414[1], k414[2]},
        {"16:14:00", MenuId::mnu414, Timer2, false, k414[0], k414[1], k414[2]},
        {"19:24:00", MenuId::mnu425, Timer14, false, k425[0], k425[1], k425[2]},
        {"23:59:00", MenuId::mnu435, Timer3, true, k435[0], k435[1], k435[2]},
        {"00:00:00", MenuId::mnu435, Timer3, true, k435[0], k435[1], k435[2]},
    };
    const TimerId journeyTimers[] = {Timer1, Timer2, Timer3, Timer11, Timer14};
    for (const Case& c : cases) {
        sim::Simulation s(at(c.time));
        s.form().chooseMenu(c.command);
        const Board& b = s.form().board();
        EXPECT_EQ(b.enabled(c.journeyTimer), c.starts) << c.time;
        for (TimerId other : journeyTimers) {
            // The other journey timers must be off whether the choice starts a train or is
            // refused, since two running at once would both drive the one marker.
            if (other != c.journeyTimer) {
                EXPECT_FALSE(b.enabled(other)) << c.time;
            }
        }
        // The name appears even for a refused train; Label21 then shows its heading in place of
        // the times.
        EXPECT_EQ(caption(s, Label20), c.name) << c.time;
        if (c.starts) {
            EXPECT_EQ(caption(s, Label21), c.times) << c.time;
            EXPECT_TRUE(b.label(Label37).visible);
            EXPECT_TRUE(b.label(Label128).visible);
        } else {
            EXPECT_EQ(caption(s, Label6), c.ended) << c.time;
            EXPECT_EQ(caption(s, Label21), "発車時刻・到着予定時刻") << c.time;
        }
    }
}

TEST(TrainChoice, ResetsTheJourneyAndStopsWhatThePreviousTrainLeftRunning)
{
    sim::Simulation s(at("09:00:00"));
    Form& f = s.form();
    // Leftovers of a previous ride are planted by hand: a stop in progress, speed, a silenced
    // chime and running timers. The choice clears these, while stopStation and boardBackColour
    // survive.
    f.chooseMenu(MenuId::mnnosign);
    f.state().stopSeconds = 30;
    f.state().speedKmh = 150;
    f.state().stopStation = "静岡";
    f.state().boardBackColour = Colour::rgb(0x123456);
    f.board().setEnabled(Timer4, true);
    f.board().setEnabled(Timer10, true);
    f.board().setBackColor(Label74, colours::platformView);

    f.chooseMenu(MenuId::mnu414);
    EXPECT_EQ(f.state().stopSeconds, 0);
    EXPECT_EQ(f.state().speedKmh, 0);
    EXPECT_EQ(f.state().chimeOff, 0);
    EXPECT_EQ(f.state().stopStation, "静岡");
    EXPECT_EQ(f.state().boardBackColour, Colour::rgb(0x123456));
    // 09:00 is 9 * 60 = 540 minutes; the choice sets it without waiting for a tick.
    EXPECT_EQ(f.state().nowMinute, 540);
    EXPECT_TRUE(f.board().menu(MenuId::mnsign).visible);
    EXPECT_TRUE(f.board().menu(MenuId::mnnosign).visible);
    for (TimerId stop : {Timer4, Timer6, Timer8, Timer12, Timer15})
        EXPECT_FALSE(f.board().enabled(stop));
    // The eastbound scroller waits for the first departure.
    EXPECT_FALSE(f.board().enabled(Timer9));
    EXPECT_FALSE(f.board().enabled(Timer10));
    EXPECT_TRUE(f.board().enabled(Timer2));
    EXPECT_EQ(f.board().label(Label74).backColor, Colour::rgb(0xFFFFC0));
    EXPECT_EQ(caption(s, Label5), "09:00:00");

    f.chooseMenu(MenuId::mnu405);
    EXPECT_TRUE(f.board().enabled(Timer9));
    EXPECT_FALSE(f.board().enabled(Timer2));
}

TEST(TrainChoice, TheButtonBlackensTheTerminiAndCancelChangesNothingElse)
{
    sim::Simulation s(at("09:00:00"));
    Form& f = s.form();
    f.board().setForeColor(Label1, colours::green);
    f.clickButton(ButtonId::Command2);
    EXPECT_EQ(f.board().label(Label1).foreColor, colours::black);
    EXPECT_EQ(f.board().label(Label19).foreColor, colours::black);
    // Recording begins after the termini turned black, so the empty list speaks for Cancel and the
    // second opening alone.
    s.recordRuns();
    f.chooseMenu(MenuId::mnCancel);
    f.chooseMenu(MenuId::mnusen);  // opened again from the menu bar: already black
    EXPECT_TRUE(s.runs().empty());
}

TEST(JourneyTick, MarkerLagsOneTickAndStartsFarOffTheMap)
{
    // The half second is dropped from both the clock caption, 07:30:00, and the minute, 7 * 60 +
    // 30 = 450.
    sim::Simulation s(at("07:30:00.500"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    const journey::Train t = quietTrain();
    journey::JourneyTick(f, t);
    // markerPos was 0: the first tick puts the marker far east of Tokyo.
    EXPECT_EQ(f.board().label(Label37).left, support::markerLeftAt(669));
    // The tick places the marker from the stored markerPos, not from the clock: 669 - 430 = 239
    // westbound.
    f.state().markerPos = 430;
    journey::JourneyTick(f, t);
    EXPECT_EQ(f.board().label(Label37).left, support::markerLeftAt(239));
    EXPECT_EQ(f.board().formCaption(), "Orvenna");
    EXPECT_EQ(caption(s, Label5), "07:30:00");
    EXPECT_EQ(f.state().nowMinute, 450);
}

TEST(JourneyTick, EastboundMarkerAndTitleMirrorTheWestbound)
{
    sim::Simulation s(at("12:30:00"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu414);
    // Eastbound, 959 lands on the same spot, 239, that 430 reaches westbound.
    f.state().markerPos = 959;
    journey::JourneyTick(f, journey::train(journey::TrainId::Kodama414));
    EXPECT_EQ(f.board().label(Label37).left, support::markerLeftAt(239));
    EXPECT_EQ(f.board().formCaption(), "Tesmaro");
}

TEST(JourneyTick, TheEveningTrainSwitchesTheExpressTimerByTheMinuteStoredBefore)
{
    struct Case {
        std::int16_t storedMinute;
        bool runningBefore;
        bool runningAfter;
    };
    // The clock says 21:00, minute 1260, in every case, so the differing results come from the
    // stored minute. At 1201 and 1389 the tick starts Timer16, at 1390 and 1439 it stops it, and
    // 100 leaves a running timer alone.
    const Case cases[] = {{1200, false, false}, {1201, false, true}, {1389, false, true},
                          {1390, true, false},  {100, true, true},   {1439, true, false}};
    for (const Case& c : cases) {
        sim::Simulation s(at("21:00:00"));
        Form& f = s.form();
        f.board().setEnabled(Timer16, c.runningBefore);
        f.state().nowMinute = c.storedMinute;
        journey::JourneyTick(f, journey::train(journey::TrainId::Kodama435));
        EXPECT_EQ(f.board().enabled(Timer16), c.runningAfter) << c.storedMinute;
    }
}

TEST(Gauge, ShowsTensWithALeadingBlankAndABarOfSixteenPointEightTwipsAStep)
{
    struct Case {
        std::int16_t speed;
        const char* text;
        float width;
    };
    // The shown values match adding 8 to the speed and dividing by 10 without remainder: 11 gives
    // 19 / 10 = 1, shown as 10, and 12 gives 20 / 10 = 2, shown as 20. The bar grows by 160.8 for
    // each ten shown.
    const Case cases[] = {{0, " 0", 0.0f},      {1, " 0", 0.0f},          {2, " 10", 160.8f},
                          {11, " 10", 160.8f},  {12, " 20", 2 * 160.8f},  {202, " 210", 21 * 160.8f},
                          {210, " 210", 21 * 160.8f}};
    sim::Simulation s(at("12:00:00"));
    for (const Case& c : cases) {
        s.form().state().speedKmh = c.speed;
        journey::updateGauge(s.form());
        EXPECT_EQ(caption(s, Label31), c.text) << c.speed;
        EXPECT_EQ(s.form().board().label(Label36).width, c.width) << c.speed;
    }
    EXPECT_EQ(s.form().board().label(Label36).width, 3376.8f);
}

TEST(SpeedModel, AcceleratesTo210InTwoHundredTenTicksAndBrakesToZeroInTwoHundred)
{
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    const journey::Train t = quietTrain();
    // Setting the flag is enough to start; each call then adds 1, so 209 calls reach 209. The
    // 210th reaches 210, clears the flag and hides lamp and word in the same call.
    f.state().accelerating = 1;
    for (int tick = 1; tick <= 209; ++tick)
        journey::runSpeedModel(f, t);
    EXPECT_EQ(f.state().speedKmh, 209);
    EXPECT_EQ(f.state().accelerating, 1);
    EXPECT_TRUE(f.board().label(roles::acceleratingWord).visible);
    EXPECT_EQ(f.board().label(roles::speedLamp).backColor, colours::green);
    EXPECT_TRUE(f.board().enabled(Timer9));
    journey::runSpeedModel(f, t);
    EXPECT_EQ(f.state().speedKmh, 210);
    EXPECT_EQ(f.state().accelerating, 0);
    EXPECT_FALSE(f.board().label(roles::speedLamp).visible);
    EXPECT_FALSE(f.board().label(roles::acceleratingWord).visible);

    f.state().braking = 1;
    // Braking takes 1 off per call, from 210 down to 11 after 199 calls. The 200th drops the rest
    // to 0, which is why braking needs ten calls fewer than accelerating.
    for (int tick = 1; tick <= 199; ++tick)
        journey::runSpeedModel(f, t);
    EXPECT_EQ(f.state().speedKmh, 11);
    EXPECT_TRUE(f.board().label(roles::brakingWord).visible);
    EXPECT_EQ(f.board().label(roles::speedLamp).backColor, colours::red);
    journey::runSpeedModel(f, t);
    EXPECT_EQ(f.state().speedKmh, 0);
    EXPECT_EQ(f.state().braking, 0);
    EXPECT_FALSE(f.board().label(roles::brakingWord).visible);
    EXPECT_FALSE(f.board().label(Label75).visible);
    EXPECT_FALSE(f.board().label(Label91).visible);
}

TEST(SpeedModel, BrakingIsRefusedWhileAccelerating)
{
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    // With both flags set, acceleration wins: 100 becomes 101, and the brake request is cleared
    // rather than kept for later.
    f.state().speedKmh = 100;
    f.state().accelerating = 1;
    f.state().braking = 1;
    journey::runSpeedModel(f, quietTrain());
    EXPECT_EQ(f.state().speedKmh, 101);
    EXPECT_EQ(f.state().braking, 0);
    EXPECT_FALSE(f.board().label(roles::brakingWord).visible);
}

TEST(SpeedModel, SceneryReturnsAtTheFourthTickOfAStartButTheEveningKeepsItsSky)
{
    for (auto id : {journey::TrainId::Kodama405, journey::TrainId::Kodama435}) {
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        journey::Train t = journey::train(id);
        t.script = quietScript;
        // A different sky colour is planted so the check can tell a repaint from a sky left alone.
        f.board().setBackColor(Label74, Colour::rgb(0x400000));
        f.state().accelerating = 1;
        // These calls begin at speeds 0, 1 and 2; the scenery waits for the call that begins at 3.
        for (int tick = 1; tick <= 3; ++tick)
            journey::runSpeedModel(f, t);
        EXPECT_FALSE(f.board().label(Label75).visible);
        journey::runSpeedModel(f, t);  // starts at speed 3
        EXPECT_TRUE(f.board().label(Label75).visible);
        EXPECT_TRUE(f.board().label(Label91).visible);
        EXPECT_FALSE(f.board().label(Label92).visible);
        EXPECT_EQ(f.board().label(Label74).backColor,
                  id == journey::TrainId::Kodama435 ? Colour::rgb(0x400000) : colours::paleSkyBlue);
    }
}

}  // namespace
}  // namespace orvenna
