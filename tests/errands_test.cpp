/*
 * Drives the telephone and toilet commands through a simulated form and checks the message boxes,
 * sound and stored state they leave. Trains are chosen before recording starts, so the recorded
 * runs hold what follows. Random numbers and message-box waits are queued before the command that
 * consumes them, and the outcome is read from the last recorded run of that command's handler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "sim/simulation.h"
#include "support/handler_runs.h"

namespace orvenna {
namespace {

using sim::at;

const char* const kGotThrough = "もしもし　あなた　気をつけてね　じゃー";
const char* const kBusy = "話し中";
const char* const kFirstVisit = "今回　初めてです";

// The message shown by the last run of the handler; empty when it showed none.
std::string messageOf(const std::vector<HandlerRun>& runs, std::string_view handler)
{
    // The pointer is null when the handler has no recorded run, and that case falls through to the
    // empty string. Of several boxes in one run, the first is returned.
    if (const HandlerRun* run = support::lastRun(runs, handler))
        for (const Effect& e : run->fx)
            if (e.kind == Effect::Kind::MessageBox)
                return e.text;
    return {};
}

TEST(Errand, TheTelephoneRingsEvenWithTheChimeOffAndGetsThroughUpToSixInTen)
{
    struct Case {
        float r;
        const char* message;
    };
    // nextafter yields the smallest float above 0.6, so the middle pair pins the limit as
    // inclusive: 0.6 gets through and its neighbour finds the line busy.
    const Case cases[] = {{0.0f, kGotThrough},
                          {0.6f, kGotThrough},
                          {std::nextafter(0.6f, 1.0f), kBusy},
                          {0.99f, kBusy}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        sim::Simulation s(at("07:20:00"));
        s.form().chooseMenu(MenuId::mnu405);
        // Silenced after the train choice, because choosing a train sets chimeOff back to 0.
        s.form().chooseMenu(MenuId::mnnosign);
        s.recordRuns();
        s.queueRandom({c.r});
        s.form().chooseMenu(MenuId::mntell);

        const HandlerRun* run = support::lastRun(s.runs(), "mntell_Click");
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->fx.size(), 2u);
        EXPECT_EQ(run->fx[0].kind, Effect::Kind::Sound);
        EXPECT_EQ(run->fx[0].text, "tell.wav");
        EXPECT_EQ(run->fx[1].kind, Effect::Kind::MessageBox);
        EXPECT_EQ(run->fx[1].text, c.message);
        EXPECT_EQ(s.form().state().chimeOff, 1);
    }
}

TEST(Errand, TheFirstToiletVisitDrawsNothingAndTheNextFindsMoneyUpToOneInAHundred)
{
    struct Case {
        float r;
        const char* ending;
    };
    const Case cases[] = {{0.0f, "にしました。100円拾いました。"},
                          {0.01f, "にしました。100円拾いました。"},
                          {std::nextafter(0.01f, 1.0f), "にしました。"},
                          {0.5f, "にしました。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        sim::Simulation s(at("09:15:42"));
        // Train choices before it do not make it a later visit.
        s.form().chooseMenu(MenuId::mnu405);
        s.form().chooseMenu(MenuId::mnu413);
        s.recordRuns();
        // Queued before the first visit: it stays for the second one if the first draws nothing.
        s.queueRandom({c.r});
        s.form().chooseMenu(MenuId::mntoile);
        EXPECT_EQ(messageOf(s.runs(), "mntoile_Click"), kFirstVisit);
        EXPECT_EQ(s.form().state().lastToiletTime, "09:15:42");

        s.form().chooseMenu(MenuId::mntoile);
        EXPECT_EQ(messageOf(s.runs(), "mntoile_Click"), std::string("前回は、09:15:42") + c.ending);
    }
}

TEST(Errand, TheToiletRemembersWhenItsBoxWasClosedAndTheJourneyGoesOnMeanwhile)
{
    sim::Simulation s(at("07:25:00"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    s.recordRuns();
    // The box stays open for 60 seconds of virtual time from 07:25:00, so the time stored after it
    // closes is 07:26:00.
    s.queueMessageWait(60'000);
    f.chooseMenu(MenuId::mntoile);
    EXPECT_EQ(f.state().lastToiletTime, "07:26:00");

    // The journey ticked behind the box, and the box's own run ends after them.
    bool tickedWhileOpen = false;
    for (const HandlerRun& run : s.runs())
        tickedWhileOpen |=
            run.handler == "Timer1_Timer" && run.beganLocal.minute == 25 && run.beganLocal.second == 30;
    EXPECT_TRUE(tickedWhileOpen);
    ASSERT_FALSE(s.runs().empty());
    EXPECT_EQ(s.runs().back().handler, "mntoile_Click");

    // Five seconds on, the answer still quotes the previous visit, 07:26:00, and 07:26:05 then
    // replaces it. A draw of 0.5 is above 0.01, so no money is found.
    s.runFor(5'000);
    s.queueRandom({0.5f});
    f.chooseMenu(MenuId::mntoile);
    EXPECT_EQ(messageOf(s.runs(), "mntoile_Click"), "前回は、07:26:00にしました。");
    EXPECT_EQ(f.state().lastToiletTime, "07:26:05");
}

}  // namespace
}  // namespace orvenna
