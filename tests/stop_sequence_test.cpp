/*
 * Runs the simulated clock through a station stop and checks texts, chime, colours and timers. A
 * stop timer takes over from the journey timer, counts stopSeconds up to 60 and at second 61
 * resets the count and hands back: Timer4 and Timer1 for the 405, Timer8 and Timer3 for the 435.
 * Choosing a train resets this state, so a test has to choose first and set up the stop
 * afterwards. The last tests cover the menu pair that turns the departure chime on and off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;
using sim::at;

// Stands the Kodama 405 at a station as its arrival cue leaves it, with the
// stop timer's first tick one second away.
void arriveAt(sim::Simulation& s, const char* station)
{
    Form& f = s.form();
    // The choice comes first because it ends any stop in progress; made last, it would switch
    // Timer4 off again.
    f.chooseMenu(MenuId::mnu405);
    f.state().stopStation = station;
    f.board().setEnabled(Timer4, true);
}

TEST(StopSequence, CountsSixtyOneSecondsWithItsTextsAndChimesAtTheFiftySixth)
{
    struct Case {
        int second;
        const char* status;
    };
    // The rows are the first and last second of each text: 1 to 10, 11 to 39, 40 to 55 and 56 to
    // 60.
    const Case cases[] = {{1, "新横浜 到着"},
                          {10, "新横浜 到着"},
                          {11, "新横浜  新横浜です"},
                          {39, "新横浜  新横浜です"},
                          {40, "まもなく　発車します"},
                          {55, "まもなく　発車します"},
                          {56, "発車"},
                          {60, "発車"}};
    for (bool chimeOff : {false, true}) {
        sim::Simulation s(at("07:26:00"));
        arriveAt(s, "新横浜");
        if (chimeOff)
            s.form().chooseMenu(MenuId::mnnosign);
        support::ChimeLog chimes;
        s.setObserver(&chimes);
        int second = 0;
        for (const Case& c : cases) {
            // Advances by the difference, such as 28 seconds from 11 to 39, so each row is checked
            // at its own second of one continuous stop.
            s.runFor((c.second - second) * 1000);
            second = c.second;
            EXPECT_EQ(s.form().board().label(Label6).caption, c.status) << "second " << c.second;
            EXPECT_EQ(s.form().state().stopSeconds, c.second);
            EXPECT_TRUE(s.form().board().label(Label108).visible);
            EXPECT_EQ(s.form().board().label(Label74).backColor, colours::platformView);
            EXPECT_FALSE(s.form().board().enabled(Timer1));
            EXPECT_FALSE(s.form().board().enabled(Timer9));
        }
        EXPECT_EQ(chimes.minutes.size(), chimeOff ? 0u : 1u);
        EXPECT_EQ(s.form().board().label(Label5).caption, "07:27:00");

        s.runFor(1000);  // second 61 ends the stop
        const Board& b = s.form().board();
        EXPECT_EQ(s.form().state().stopSeconds, 0);
        EXPECT_FALSE(b.enabled(Timer4));
        EXPECT_TRUE(b.enabled(Timer1));
        EXPECT_FALSE(b.label(Label108).visible);
        EXPECT_FALSE(b.label(Label116).visible);
        EXPECT_EQ(b.label(Label74).backColor, colours::paleSkyBlue);
        EXPECT_EQ(b.label(Label6).caption, "発車");
    }
}

TEST(StopSequence, TheEveningTrainKeepsItsMarkerAndThePlatformColour)
{
    sim::Simulation s(at("19:25:00"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu435);
    f.state().stopStation = "新横浜";
    // Hidden by hand, so that finding it visible a second later shows that the stop timer brings
    // it back.
    f.board().setVisible(Label37, false);
    f.board().setEnabled(Timer8, true);
    s.runFor(1000);
    EXPECT_TRUE(f.board().label(Label37).visible);
    EXPECT_FALSE(f.board().enabled(Timer3));
    // With the second already run, this reaches second 61 and the end of the stop.
    s.runFor(60'000);
    EXPECT_TRUE(f.board().enabled(Timer3));
    EXPECT_FALSE(f.board().enabled(Timer8));
    // The 405 gets paleSkyBlue back at this point; the evening train does not.
    EXPECT_EQ(f.board().label(Label74).backColor, colours::platformView);
}

TEST(StopSequence, ATrainChoiceDuringAStopEndsItForGood)
{
    sim::Simulation s(at("07:26:00"));
    arriveAt(s, "新横浜");
    s.runFor(20'000);
    ASSERT_EQ(s.form().state().stopSeconds, 20);
    s.form().chooseMenu(MenuId::mnu413);
    EXPECT_EQ(s.form().state().stopSeconds, 0);
    // Twice the length of a stop: a Timer4 still counting would have reached its end by now and
    // switched Timer1 on.
    s.runFor(120'000);
    EXPECT_FALSE(s.form().board().enabled(Timer4));
    EXPECT_FALSE(s.form().board().enabled(Timer1));
    EXPECT_TRUE(s.form().board().enabled(Timer11));
}

// The journey timer ticks once more before the stop timer's first tick takes
// over. When the arrival cue first ran in the last second of its minute, that
// extra tick falls in the next minute and applies its departure cue once, so
// the train sets off again when the stop ends.
TEST(StopSequence, AnArrivalInTheLastSecondOfItsMinuteStopsIntoTheSecondMinuteAfterIt)
{
    // The half second puts the ticks at .500. The arrival comes at 07:26:59.5 and stop second 1 at
    // 07:27:00.5, so second 61 falls at 07:28:00.5. The checks stand 100 ms to either side of
    // these ticks.
    sim::Simulation s(at("07:26:58.500"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    s.runUntil(at("07:26:59.600"));
    ASSERT_EQ(f.state().stopStation, "新横浜");
    ASSERT_TRUE(f.board().enabled(Timer4));
    s.runUntil(at("07:27:00.600"));
    EXPECT_EQ(f.state().stopSeconds, 1);
    EXPECT_EQ(f.board().label(Label6).caption, "新横浜 到着");
    EXPECT_FALSE(f.board().enabled(Timer1));
    s.runUntil(at("07:28:00.400"));
    EXPECT_TRUE(f.board().enabled(Timer4));
    s.runUntil(at("07:28:00.600"));
    EXPECT_FALSE(f.board().enabled(Timer4));
    EXPECT_TRUE(f.board().enabled(Timer1));
    s.runUntil(at("07:28:05.000"));
    EXPECT_EQ(f.board().label(Label7).foreColor, colours::buttonText);
    EXPECT_EQ(f.state().accelerating, 1);
    EXPECT_GT(f.state().speedKmh, 0);
}

TEST(DepartureChime, MenuCommandsOfferOnlyTheCommandThatWouldChangeTheSetting)
{
    struct Case {
        std::vector<MenuId> commands;
        std::int16_t chimeOff;
        bool signShown;
        bool noSignShown;
    };
    // Both commands are on offer at the start. Using one hides it and shows the other, and a train
    // choice brings both back with the chime on, even after mnnosign.
    const Case cases[] = {
        {{}, 0, true, true},
        {{MenuId::mnsign}, 0, false, true},
        {{MenuId::mnnosign}, 1, true, false},
        {{MenuId::mnnosign, MenuId::mnsign}, 0, false, true},
        {{MenuId::mnnosign, MenuId::mnu405}, 0, true, true},
        {{MenuId::mnsign, MenuId::mnu413}, 0, true, true},
    };
    for (const Case& c : cases) {
        sim::Simulation s(at("08:00:00"));
        for (MenuId command : c.commands)
            s.form().chooseMenu(command);
        EXPECT_EQ(s.form().state().chimeOff, c.chimeOff);
        EXPECT_EQ(s.form().board().menu(MenuId::mnsign).visible, c.signShown);
        EXPECT_EQ(s.form().board().menu(MenuId::mnnosign).visible, c.noSignShown);
    }
}

TEST(DepartureChime, AHiddenCommandCannotBeChosen)
{
    sim::Simulation s(at("08:00:00"));
    s.form().chooseMenu(MenuId::mnnosign);
    s.form().chooseMenu(MenuId::mnnosign);  // hidden now: ignored
    // The ignored second choice must not flip the setting back, and mnsign stays on offer as the
    // way to undo it.
    EXPECT_EQ(s.form().state().chimeOff, 1);
    EXPECT_TRUE(s.form().board().menu(MenuId::mnsign).visible);
}

}  // namespace
}  // namespace orvenna
