#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "board/control_roles.h"
#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "sim/simulation.h"

namespace {

using orvenna::MenuId;
using orvenna::companion::Narration;
using orvenna::companion::NarrationLog;
using orvenna::companion::rideHeading;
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

// What the log holds of the current ride.
std::vector<Shown> shown(const NarrationLog& log)
{
    std::vector<Shown> all;
    for (const Narration& n : log.rides().back().narrations)
        all.push_back({timeText(n.shown), n.text});
    return all;
}

constexpr std::chrono::year_month_day kFirstDay{std::chrono::year(2027), std::chrono::December, std::chrono::day(30)};

struct LoggedRide {
    explicit LoggedRide(const char* opened) : sim(at(opened)) { sim.setObserver(&log); }
    Simulation sim;
    NarrationLog log{[this](std::int64_t ms) { return sim.localClock().dayAt(ms); }, kFirstDay};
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

TEST(NarrationLog, StartsARideAtEveryChoiceKeepsTheOneBeforeAndTheEndedMessage)
{
    LoggedRide ride("11:21:00");
    EXPECT_TRUE(ride.log.rides().empty());
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(5000);
    EXPECT_FALSE(ride.log.rides().back().narrations.empty());
    ride.sim.runUntil(at("11:23:30"));
    ride.sim.form().chooseMenu(MenuId::mnu413);
    ride.sim.runFor(3000);
    ride.sim.form().chooseMenu(MenuId::mnu405);
    ride.sim.runFor(60000);
    EXPECT_EQ(ride.log.chosen(), TrainId::Kodama405);
    EXPECT_EQ(ride.log.ridesBegun(), 3);
    ASSERT_EQ(ride.log.rides().size(), 2u);
    EXPECT_EQ(ride.log.rides().front().train, TrainId::Kodama413);
    EXPECT_EQ(ride.log.rides().front().date, kFirstDay);
    const std::vector<Shown> expected = {{"11:23:33", "本日　こだま405号は、終了しております"}};
    EXPECT_EQ(shown(ride.log), expected);
}

// Counts what the status board says on each day, apart from the log.
struct BoardTextsByDay final : orvenna::RunObserver {
    explicit BoardTextsByDay(const Simulation& sim) : sim(sim) {}
    void handlerRan(const orvenna::HandlerRun& run) override
    {
        const orvenna::PropertyKey statusBoard{
            {orvenna::ControlKind::Label, static_cast<std::uint8_t>(orvenna::index(orvenna::roles::statusBoard))},
            orvenna::Property::Caption};
        for (const orvenna::PropertyChange& change : run.set)
            if (change.key == statusBoard)
                ++texts[sim.localClock().dayAt(run.beganMs)];
    }
    const Simulation& sim;
    std::map<int, std::size_t> texts;
};

TEST(NarrationLog, ARideLeftRunningForDaysKeepsTodayAndYesterdayUnderTheirDates)
{
    LoggedRide ride("07:00:00");
    BoardTextsByDay counted(ride.sim);
    ride.log.passOnTo(&counted);
    ride.sim.form().chooseMenu(MenuId::mnu405);
    // Each day the train waits at Tokyo again after midnight and rides once more;
    // the log bounds itself at each midnight, across the year's end too.
    constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
    for (int day = 1; day <= 3; ++day) {
        ride.sim.runFor(kDayMs);
        ASSERT_EQ(ride.log.rides().size(), 2u) << day;
        EXPECT_EQ(ride.log.rides().front().narrations.size(), counted.texts[day - 1]) << day;
        EXPECT_EQ(ride.log.rides().back().narrations.size(), counted.texts[day]) << day;
    }
    EXPECT_EQ(ride.log.ridesBegun(), 4);
    // Today is the third day after the first, 30 December: yesterday was New Year's Day.
    using namespace std::chrono;
    EXPECT_EQ(ride.log.rides().front().date, year_month_day(year(2028), January, day(1)));
    EXPECT_EQ(ride.log.rides().back().date, year_month_day(year(2028), January, day(2)));
    EXPECT_GT(counted.texts[2], 100u);  // a whole day's ride says a great deal
    EXPECT_EQ(rideHeading(ride.log.rides().back(), orvenna::language::Language::Japanese),
              "2028-01-02　こだま405号新大阪行き　東京から新大阪まで");
    EXPECT_EQ(rideHeading(ride.log.rides().back(), orvenna::language::Language::English),
              "2028-01-02 · Kodama 405 for Shin-Osaka, Tokyo → Shin-Osaka");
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
