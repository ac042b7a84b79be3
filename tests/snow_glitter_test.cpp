/*
 * Drives the snow glitter with queued random numbers and checks which mark pairs light up.
 * Timer5_Timer is one glitter step that decides the three pairs from three draws; Timer7_Timer
 * takes one draw and either pauses the glitter by disabling Timer5 or lets it run. The tests call
 * these handlers directly or let simulated time fire them, so the queue has to match the draws in
 * number and order.
 */
#include <gtest/gtest.h>

#include <array>

#include "animation/snow_glitter.h"
#include "journey/presets.h"
#include "journey/cue_player.h"
#include "journey/trains.h"
#include "sim/simulation.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum TimerId;
using animation::Timer5_Timer;
using animation::Timer7_Timer;
using sim::at;

// Queued behind a handler's own numbers: a handler that draws too few leaves another value in
// front of it, and one that draws too many uses it up.
constexpr float kSentinel = 0.123f;

// The grey and white mark of each pair.
constexpr std::array<std::array<LabelId, 2>, 3> kPairs = {{{Label49, Label129}, {Label50, Label131}, {Label54, Label130}}};

std::array<bool, 3> pairsShown(const Board& b)
{
    std::array<bool, 3> shown{};
    for (std::size_t i = 0; i < kPairs.size(); ++i) {
        EXPECT_EQ(b.label(kPairs[i][0]).visible, b.label(kPairs[i][1]).visible) << "pair " << i + 1;
        shown[i] = b.label(kPairs[i][0]).visible;
    }
    return shown;
}

TEST(SnowGlitter, EachPairFollowsItsOwnDraw)
{
    // Pairs one and two light up on low draws, up to 0.7 and 0.6; pair three lights up on high
    // ones, above 0.3. The first two rows sit on either side of these bounds.
    const struct {
        float r1, r2, r3;
        std::array<bool, 3> shown;
    } cases[] = {
        {0.7f, 0.6f, 0.31f, {true, true, true}},
        {0.71f, 0.61f, 0.3f, {false, false, false}},
        {0.0f, 0.99f, 0.99f, {true, false, true}},
        {0.99f, 0.0f, 0.0f, {false, true, false}},
    };
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    for (const auto& c : cases) {
        s.queueRandom({c.r1, c.r2, c.r3, kSentinel});
        Timer5_Timer(f);
        EXPECT_EQ(f.random(), kSentinel) << "three draws";
        EXPECT_EQ(pairsShown(f.board()), c.shown) << c.r1 << " " << c.r2 << " " << c.r3;
    }
}

TEST(SnowGlitter, APauseDarkensTheSnowUntilTheNextGlitterAfterTheResume)
{
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    // Timer7 and Timer13 draw random numbers too. Left on, they would take queued values while the
    // clock runs.
    f.board().setEnabled(Timer7, false);
    f.board().setEnabled(Timer13, false);

    s.queueRandom({0.3f, kSentinel});
    Timer7_Timer(f);
    EXPECT_EQ(f.random(), kSentinel);
    EXPECT_FALSE(f.board().enabled(Timer5));
    EXPECT_EQ(pairsShown(f.board()), (std::array<bool, 3>{false, false, false}));
    s.runFor(5000);
    EXPECT_EQ(pairsShown(f.board()), (std::array<bool, 3>{false, false, false}));

    // A draw of 0.3 paused the glitter and 0.31 resumes it. Resuming enables Timer5 but lights
    // nothing until its next step.
    s.queueRandom({0.31f, kSentinel});
    Timer7_Timer(f);
    EXPECT_EQ(f.random(), kSentinel);
    EXPECT_TRUE(f.board().enabled(Timer5));
    EXPECT_EQ(pairsShown(f.board()), (std::array<bool, 3>{false, false, false}));

    s.queueRandom({0.1f, 0.1f, 0.9f});
    s.runFor(400);  // the first glitter step
    EXPECT_EQ(pairsShown(f.board()), (std::array<bool, 3>{true, true, true}));
}

TEST(SnowGlitter, RunningGlitterIsLeftRunningOnItsOwnPeriod)
{
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    const std::int64_t due = f.board().timer(Timer5).dueMs;
    s.queueRandom({0.9f});
    Timer7_Timer(f);
    EXPECT_TRUE(f.board().enabled(Timer5));
    // An unchanged due time shows that Timer5 was not restarted; restarting it on each Timer7 tick
    // would keep pushing its next step back.
    EXPECT_EQ(f.board().timer(Timer5).dueMs, due);
}

TEST(SnowGlitter, StopsForGoodOnceTheTrainHasLeftTheSnow)
{
    sim::Simulation s(at("13:35:00"), 3);
    Form& f = s.form();
    s.queueRandom({0.1f, 0.9f, 0.1f});
    Timer5_Timer(f);
    ASSERT_EQ(pairsShown(f.board()), (std::array<bool, 3>{true, false, false}));

    // The snow-end cue that leaves the marks as they are.
    journey::playSteps(f, journey::train(journey::TrainId::Kodama413), journey::SnowGlitterOff({.hideMarks = false}));
    s.runFor(10 * 60 * 1000);
    EXPECT_FALSE(f.board().enabled(Timer5));
    // Timer7 has to stop as well, since a draw above 0.3 would switch Timer5 back on.
    EXPECT_FALSE(f.board().enabled(Timer7));
    EXPECT_EQ(pairsShown(f.board()), (std::array<bool, 3>{true, false, false}));
}

}  // namespace
}  // namespace orvenna
