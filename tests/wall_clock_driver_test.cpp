#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "all_handlers.h"
#include "sim/simulation.h"
#include "trace/trace_writer.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna {
namespace {

using enum TimerId;

constexpr std::int64_t kNsPerMs = 1'000'000;
constexpr int kFastest = 600;
constexpr std::int64_t kHalfPastSeven = 27'000'000;  // 07:30:00 in ms of the day

// A machine's monotonic counter in nanoseconds that moves only when the test says so.
// It starts where a machine that has been up for years might be.
struct FakeSource final : platform::MonotonicSource {
    std::int64_t ticks() const override { return ns; }
    std::int64_t ticksPerSecond() const override { return 1'000'000'000; }
    std::int64_t ns = 400'000'000'000'000'000;
};

// The local clock runs on from half past seven with the form's monotonic clock.
struct LocalFromHalfPastSeven final : platform::LocalClock {
    explicit LocalFromHalfPastSeven(const platform::MonotonicClock& m) : monotonic(m) {}
    platform::LocalTime now() const override
    {
        const std::int64_t ms = (kHalfPastSeven + monotonic.nowMs()) % sim::kDayMs;
        return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    }
    const platform::MonotonicClock& monotonic;
};

// Every handler run as its trace line; optionally each run costs real time.
struct Recorder final : RunObserver {
    void handlerRan(const HandlerRun& run) override
    {
        lines.push_back(traceLine(run, 0));
        handlers.emplace_back(run.handler);
        if (source != nullptr)
            source->ns += costNs;
    }
    long count(std::string_view handler) const { return std::count(handlers.begin(), handlers.end(), handler); }

    std::vector<std::string> lines;
    std::vector<std::string> handlers;
    FakeSource* source = nullptr;
    std::int64_t costNs = 0;
};

// Train 405 chosen at half past seven, driven in real time by a front end whose
// wake-ups the test controls; draws from the same seeded source as the simulator's.
class DrivenRide {
public:
    explicit DrivenRide(int rate) : driver(source, rate, [this](std::string_view text) { warnings.emplace_back(text); })
    {
        form.setObserver(&recorder);
        settled = driver.start(form, [this] {
            form.open();
            form.chooseMenu(MenuId::mnu405);
        });
    }

    // Wakes as asked, but never sooner than `coarseMs` after the last wake-up,
    // until `realMs` have passed since the start; then once more exactly there.
    void wakeUntil(std::int64_t realMs, std::int64_t coarseMs)
    {
        const std::int64_t end = start + realMs * kNsPerMs;
        while (settled.wakeInMs) {
            const std::int64_t next = source.ns + std::max(*settled.wakeInMs, coarseMs) * kNsPerMs;
            if (next >= end)
                break;
            source.ns = next;
            settled = driver.wake(form);
        }
        source.ns = std::max(source.ns, end);
        settled = driver.wake(form);
    }

    FakeSource source;
    const std::int64_t start = source.ns;
    std::vector<std::string> warnings;
    WallClockDriver driver;
    LocalFromHalfPastSeven local{driver.clock()};
    sim::ScriptedRandom random{1};
    sim::SilentSound sound;
    sim::ScriptedColourDialog colourDialog;
    sim::ScriptedMessageBox messageBox{[](std::int64_t) {}};
    sim::HeadlessShell shell;
    platform::Platform platform{driver.clock(), local, random, sound, colourDialog, messageBox, shell};
    Form form{platform, allHandlers()};
    Recorder recorder;
    Settled settled;
};

// The same ride in the simulator, where every timer fires at its moment.
std::vector<std::string> simulatedLines(std::int64_t ms)
{
    Recorder recorder;
    sim::Simulation simulation(sim::at("07:30:00"), 1, &recorder);
    simulation.form().chooseMenu(MenuId::mnu405);
    simulation.runFor(ms);
    return recorder.lines;
}

TEST(WallClockDriver, EveryTimerKeepsItsPaceAndOrderAtTheHighestRateHoweverTheWakeUpsCome)
{
    // Ten simulated minutes: one real second at 600 times the speed.
    constexpr std::int64_t kRealMs = 1000;
    const std::vector<std::string> expected = simulatedLines(kRealMs * kFastest);
    struct Case {
        const char* name;
        std::int64_t coarseMs;
        std::int64_t stallAtMs;  // one slow wake-up of stallMs after this, if any
        std::int64_t stallMs;
    };
    const Case cases[] = {
        {"as asked", 0, 0, 0},
        {"every 16 ms", 16, 0, 0},
        {"every 50 ms with a stall of 1.5 s", 50, 300, 1500},
    };
    for (const Case& c : cases) {
        DrivenRide ride(kFastest);
        ride.wakeUntil(c.stallAtMs, c.coarseMs);
        ride.wakeUntil(c.stallAtMs + c.stallMs, c.stallMs);
        ride.wakeUntil(kRealMs + c.stallMs, c.coarseMs);
        // Time ran on during the stall; compare the first ten simulated minutes.
        std::vector<std::string> lines = ride.recorder.lines;
        std::vector<std::string> handlers = ride.recorder.handlers;
        lines.resize(std::min(lines.size(), expected.size()));
        handlers.resize(lines.size());
        EXPECT_EQ(lines.size(), expected.size()) << c.name;
        const auto [got, want] = std::mismatch(lines.begin(), lines.end(), expected.begin(), expected.end());
        if (got != lines.end() && want != expected.end())
            ADD_FAILURE() << c.name << ", run " << got - lines.begin() << ":\n" << *got << "\ninstead of\n" << *want;
        // The scroller every 200 ms and the clock every second from 07:30:00 on.
        EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "Timer9_Timer"), 3000) << c.name;
        EXPECT_EQ(std::count(handlers.begin(), handlers.end(), "Timer1_Timer"), 600) << c.name;
        EXPECT_EQ(ride.warnings, std::vector<std::string>()) << c.name;
    }
}

TEST(WallClockDriver, ExpiriesMissedWhileTheProgramCouldNotRunAreDroppedKeepingEachTimersPhase)
{
    DrivenRide ride(kFastest);
    ride.wakeUntil(100, 1);  // one minute of the ride
    ASSERT_EQ(ride.driver.clock().nowMs(), 60'000);
    const auto runsBefore = ride.recorder.handlers.size();
    // Stopped for an hour of real time: 600 hours of the ride went by unseen.
    constexpr std::int64_t kAwayMs = 3'600'000LL * kFastest;
    ride.source.ns += 3'600'000 * kNsPerMs;
    ride.settled = ride.driver.wake(ride.form);
    const std::int64_t now = ride.driver.clock().nowMs();
    EXPECT_EQ(now, 60'000 + kAwayMs);
    // Each running timer fired once at most, and its next expiry lies on its old grid.
    const std::vector<std::string> after(ride.recorder.handlers.begin() + static_cast<long>(runsBefore),
                                         ride.recorder.handlers.end());
    for (const char* handler : {"Timer1_Timer", "Timer5_Timer", "Timer9_Timer", "Timer13_Timer"})
        EXPECT_LE(std::count(after.begin(), after.end(), handler), 1) << handler;
    struct Grid {
        TimerId timer;
        std::int64_t intervalMs;
    };
    for (const Grid g : {Grid{Timer9, 200}, Grid{Timer5, 400}, Grid{Timer13, 1000}}) {
        const std::int64_t due = ride.form.board().timer(g.timer).dueMs;
        EXPECT_GT(due, now);
        EXPECT_LE(due, now + g.intervalMs);
        EXPECT_EQ(due % g.intervalMs, 0) << index(g.timer);
    }
    EXPECT_EQ(ride.warnings, std::vector<std::string>());
    // And the timers go on at their pace from there.
    const auto runsAfterJump = ride.recorder.count("Timer9_Timer");
    ride.wakeUntil(3'600'000 + 100 + 200, 1);  // two more minutes of the ride
    EXPECT_EQ(ride.recorder.count("Timer9_Timer") - runsAfterJump, 600);
}

TEST(WallClockDriver, AMachineThatCannotKeepUpIsToldOnceAndTheTimersThinOut)
{
    DrivenRide ride(kFastest);
    // Each handler run takes a real millisecond: the scroller alone would need three a millisecond.
    ride.recorder.source = &ride.source;
    ride.recorder.costNs = kNsPerMs;
    ride.wakeUntil(10'000, 1);
    ASSERT_EQ(ride.warnings.size(), 1u);
    EXPECT_EQ(ride.warnings[0], "the machine cannot keep up with rate 600: timer expiries more than 2 s late are skipped");
    // Fewer than the full count of ten seconds, but the scenery still moves.
    EXPECT_LT(ride.recorder.count("Timer9_Timer"), 30'000);
    EXPECT_GT(ride.recorder.count("Timer9_Timer"), 1'000);
}

TEST(WallClockDriver, AtRateOneAWakeUpIsArmedForTheNextExpiryAndNoneWithoutTimers)
{
    DrivenRide ride(1);
    // Timer9 runs every 200 ms from the start, Timer5 every 400 ms.
    ASSERT_TRUE(ride.settled.wakeInMs);
    EXPECT_EQ(*ride.settled.wakeInMs, 200);
    ride.source.ns += 150 * kNsPerMs;
    ride.settled = ride.driver.wake(ride.form);  // woken early: nothing is due yet
    EXPECT_EQ(*ride.settled.wakeInMs, 50);
    ride.settled = ride.driver.handle(ride.form, [&] {
        for (int i = 0; i < kTimerCount; ++i)
            ride.form.board().setEnabled(static_cast<TimerId>(i), false);
    });
    EXPECT_FALSE(ride.settled.wakeInMs);
    EXPECT_FALSE(ride.settled.changed.empty());
}

}  // namespace
}  // namespace orvenna
