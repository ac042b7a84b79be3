#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/handler_run.h"
#include "journey/trains.h"

namespace orvenna::companion {

// A text the status board showed, and the local time it came up.
struct Narration {
    platform::LocalTime shown;
    std::string text;
};

// One train's ride on one day: from its choice, or from the midnight that
// starts its day again, to the next of these.
struct Ride {
    std::chrono::year_month_day date;
    journey::TrainId train;
    std::vector<Narration> narrations;  // oldest first
};

// Watches the handler runs for the train choices and the status board: keeps
// the train chosen last and what the board said on the current ride and the
// one before it, so that a ride left running for days holds two days at most.
class NarrationLog final : public RunObserver {
public:
    static constexpr std::size_t kRidesKept = 2;

    // The day of a moment of the monotonic clock, 0 for the first, and the
    // date of that first day.
    NarrationLog(std::function<int(std::int64_t)> dayOf, std::chrono::year_month_day firstDay);

    void handlerRan(const HandlerRun& run) override;
    // Without an observer to pass the runs on to, compares only the properties
    // written, the state not at all: the log looks at the status board's
    // caption and at the train choices only, and a window without a trace
    // would otherwise compare the journey's state at every tick of a ride.
    void handlerRecorded(const RecordedRun& recorded) override;
    // Another observer that sees every run after the log, such as a trace.
    void passOnTo(RunObserver* next) { next_ = next; }

    std::optional<journey::TrainId> chosen() const { return chosen_; }
    // How many rides have begun; each new one may drop the oldest kept.
    int ridesBegun() const { return ridesBegun_; }
    // Oldest first; empty until a train is chosen.
    const std::deque<Ride>& rides() const { return rides_; }

private:
    void beginRide(int day);

    std::function<int(std::int64_t)> dayOf_;
    std::chrono::sys_days firstDay_;
    RunObserver* next_ = nullptr;
    std::optional<journey::TrainId> chosen_;
    int rideDay_ = 0;
    int ridesBegun_ = 0;
    std::deque<Ride> rides_;
    HandlerRun written_;  // the last run's property changes, its storage reused
};

}  // namespace orvenna::companion
