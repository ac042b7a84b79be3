/*
 * Rides simulated trains with a NarrationLog as the simulation's observer and compares the
 * recorded texts and times with the expected ones. Choosing a train starts the record, later texts
 * of the status board are added with their time, and a new choice clears what was there. The log
 * takes the observer's place in the simulation, so another observer is chained behind it with
 * passOnTo.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/narration_log.h"
#include "sim/simulation.h"

namespace {

using orvenna::MenuId;
using orvenna::companion::Narration;
using orvenna::companion::NarrationLog;
using orvenna::journey::TrainId;
using orvenna::platform::timeText;
using orvenna::sim::at;
using orvenna::sim::Simulation;

struct Shown {
    std::string time;
    std::string text;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& s) { return out << s.time << " " << s.text; }
};

std::vector<Shown> shown(const NarrationLog& log)
{
    std::vector<Shown> all;
    for (const Narration& n : log.narrations())
        all.push_back({timeText(n.shown), n.text});
    return all;
}

struct LoggedRide {
    // The simulation is given a pointer to the log member, so a LoggedRide must stay where it was
    // built; a copied simulation could still report to the old log.
    explicit LoggedRide(const char* opened) : sim(at(opened)) { sim.setObserver(&log); }
    Simulation sim;
    NarrationLog log;
};

TEST(NarrationLog, KeepsEveryTextOfTheStatusBoardFromTheChoiceOnWithItsTime)
{
    LoggedRide ride("07:25:30");
    ride.sim.form().chooseMenu(MenuId::mnsign);
    // This menu entry is not a train, so it must not start a record.
    EXPECT_FALSE(ride.log.chosen());
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runUntil(at("07:28:30"));
    EXPECT_EQ(ride.log.chosen(), TrainId::Kodama405);
    // The cue of each minute once, the stop's own texts at its seconds 1, 11,
    // 40 and 56, and the departure when the journey goes on after the stop.
    const std::vector<Shown> expected = {
        {"07:25:31", "まもなく 新横浜です。横浜線は、お乗り換えです。到着予定 7:26"},
        {"07:26:01", "新横浜 到着"},
        {"07:26:11", "新横浜  新横浜です"},
        {"07:26:40", "まもなく　発車します"},
        {"07:26:56", "発車"},
        {"07:27:02", "新横浜を発車しました"},
        {"07:28:00", "次は 小田原です。到着予定　7:50"},
    };
    EXPECT_EQ(shown(ride.log), expected);
}

TEST(NarrationLog, StartsAgainAtEveryChoiceAndKeepsTheEndedMessage)
{
    LoggedRide ride("11:21:00");
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(5000);
    EXPECT_FALSE(ride.log.narrations().empty());
    ride.sim.runUntil(at("11:23:30"));
    ride.sim.form().chooseMenu(MenuId::mnu413);
    ride.sim.runFor(3000);
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(60000);
    EXPECT_EQ(ride.log.chosen(), TrainId::Kodama405);
    // 11:23:30 plus 3000 ms gives 11:23:33, the moment of the choice itself. The texts of the two
    // earlier choices are gone, and the minute that follows adds nothing.
    const std::vector<Shown> expected = {{"11:23:33", "本日　こだま405号は、終了しております"}};
    EXPECT_EQ(shown(ride.log), expected);
}

TEST(NarrationLog, PassesEveryRunOnToTheNextObserver)
{
    struct Names final : orvenna::RunObserver {
        void handlerRan(const orvenna::HandlerRun& run) override { seen.emplace_back(run.handler); }
        std::vector<std::string> seen;
    } next;
    LoggedRide ride("07:25:58");
    ride.log.passOnTo(&next);
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runUntil(at("07:26:02"));
    // The journey ticks at :59, :00 and :01, where it comes before the stop's
    // first second, a timer with a lower number; the stop goes on at :02.
    const std::vector<std::string> expected = {"mnu405_Click", "Timer1_Timer", "Timer1_Timer", "Timer1_Timer",
                                               "Timer4_Timer", "Timer4_Timer"};
    std::vector<std::string> journeyRuns;
    // Other timers may run in these seconds too, so only menu clicks and the journey and stop
    // timers are kept; rfind with position 0 tests for the prefix.
    for (const std::string& name : next.seen)
        if (name.rfind("mnu", 0) == 0 || name == "Timer1_Timer" || name == "Timer4_Timer")
            journeyRuns.push_back(name);
    EXPECT_EQ(journeyRuns, expected);
}

}  // namespace
