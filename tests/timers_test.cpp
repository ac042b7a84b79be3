#include <gtest/gtest.h>

#include "board/board.h"
#include "sim/virtual_platform.h"

namespace orvenna {
namespace {

using enum TimerId;

class Timers : public ::testing::Test {
protected:
    // Fires whatever is due up to the given time, like a front end's wake-up, and
    // returns the timers in the order they fired.
    std::vector<TimerId> fireUntil(std::int64_t ms)
    {
        std::vector<TimerId> fired;
        while (auto due = board.nextTimerDue()) {
            if (*due > ms)
                break;
            clock.set(*due);
            while (auto id = board.takeDueTimer(clock.nowMs()))
                fired.push_back(*id);
        }
        clock.set(ms);
        return fired;
    }

    sim::VirtualMonotonic clock;
    Board board{clock};
};

TEST_F(Timers, DesignTimersRunFromTheStartOnTheirOwnPeriods)
{
    const auto fired = fireUntil(2000);
    // 400 ms glitter, 1000 ms sparkles; the 10 s pause timer not yet.
    const std::vector<TimerId> expected = {Timer5, Timer5, Timer13, Timer5, Timer5, Timer5, Timer13};
    EXPECT_EQ(fired, expected);
}

TEST_F(Timers, EnablingARunningTimerKeepsItsPeriod)
{
    board.setEnabled(Timer5, false);
    board.setEnabled(Timer7, false);
    board.setEnabled(Timer13, false);
    board.setEnabled(Timer1, true);  // due at 1000
    fireUntil(600);
    board.setEnabled(Timer1, true);  // must not move it to 1600
    EXPECT_EQ(fireUntil(1000), std::vector<TimerId>{Timer1});
    EXPECT_EQ(board.timer(Timer1).dueMs, 2000);
}

TEST_F(Timers, DisablingAStoppedTimerDoesNothingAndReEnablingStartsAFreshPeriod)
{
    board.setEnabled(Timer2, false);
    EXPECT_FALSE(board.enabled(Timer2));
    EXPECT_EQ(board.takeDirty().size(), 0u);
    board.setEnabled(Timer2, true);
    fireUntil(700);
    board.setEnabled(Timer2, false);
    board.setEnabled(Timer2, true);  // enabled again at 700: first expiry 1700
    EXPECT_EQ(board.timer(Timer2).dueMs, 1700);
}

TEST_F(Timers, AHandlerCanRestartItsOwnTimer)
{
    board.setEnabled(Timer5, false);
    board.setEnabled(Timer7, false);
    board.setEnabled(Timer13, false);
    board.setEnabled(Timer4, true);
    clock.set(1000);
    ASSERT_EQ(board.takeDueTimer(1000), Timer4);
    // The handler switches its own timer off and on: the period starts anew.
    clock.set(1000);
    board.setEnabled(Timer4, false);
    board.setEnabled(Timer4, true);
    EXPECT_EQ(board.nextTimerDue(), 2000);
    // Switched off in its handler, it stays off.
    ASSERT_EQ(board.takeDueTimer(2000), Timer4);
    board.setEnabled(Timer4, false);
    EXPECT_EQ(board.nextTimerDue(), std::nullopt);
}

TEST_F(Timers, TimersDueAtTheSameInstantFireInOrderOfTheirNumbers)
{
    board.setEnabled(Timer7, false);
    board.setEnabled(Timer5, false);
    board.setEnabled(Timer13, false);
    for (TimerId id : {Timer16, Timer4, Timer1, Timer14, Timer3})
        board.setEnabled(id, true);
    const std::vector<TimerId> expected = {Timer1, Timer3, Timer4, Timer14, Timer16};
    EXPECT_EQ(fireUntil(1000), expected);
}

TEST_F(Timers, ATimerSwitchedByAnotherDueAtTheSameInstantFollowsTheSwitch)
{
    board.setEnabled(Timer7, false);
    board.setEnabled(Timer5, false);
    board.setEnabled(Timer13, false);
    for (TimerId id : {Timer1, Timer3, Timer4})
        board.setEnabled(id, true);
    clock.set(1000);
    ASSERT_EQ(board.takeDueTimer(1000), Timer1);
    // Timer1's handler switches Timer3 off and Timer2 on: Timer3 does not fire,
    // Timer4 still fires at 1000, and Timer2's first period ends at 2000, with
    // the others'.
    board.setEnabled(Timer3, false);
    board.setEnabled(Timer2, true);
    EXPECT_EQ(board.takeDueTimer(1000), Timer4);
    EXPECT_EQ(board.takeDueTimer(1000), std::nullopt);
    const std::vector<TimerId> expected = {Timer1, Timer2, Timer4};
    EXPECT_EQ(fireUntil(2000), expected);
}

TEST_F(Timers, ExpiriesMissedWhileTheProgramCouldNotRunAreCoalesced)
{
    board.setEnabled(Timer5, false);
    board.setEnabled(Timer7, false);
    board.setEnabled(Timer13, false);
    board.setEnabled(Timer1, true);
    // Woken only at 5.5 s: it fires once and keeps its phase.
    EXPECT_EQ(board.takeDueTimer(5500), Timer1);
    EXPECT_EQ(board.takeDueTimer(5500), std::nullopt);
    EXPECT_EQ(board.nextTimerDue(), 6000);
}

}  // namespace
}  // namespace orvenna
