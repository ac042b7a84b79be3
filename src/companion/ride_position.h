#pragma once

#include <cstddef>
#include <optional>

#include "companion/timetable.h"
#include "platform/local_clock.h"

namespace orvenna::companion {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

int secondOfDay(const platform::LocalTime& time);

// What the train waits for next: while it stands, its departure from the stop
// it stands at; while it runs, its arrival at the next stop.
struct Countdown {
    enum class To { Departure, Arrival };
    To to;
    std::size_t stop;
    int seconds;
};

// Where a chosen train is at a moment of the day, by its timetable.
struct RidePosition {
    enum class Kind {
        Waiting,   // at the origin before departure: stop 0
        Standing,  // at an intermediate stop between its arrival and departure
        Between,   // on the way from `stop` to the next one
        Arrived,   // at the terminus, until the day starts again
        Ended,     // chosen after its last minute: it does not run today
    };
    Kind kind;
    std::size_t stop = 0;
    std::optional<Countdown> countdown;  // none once the train goes nowhere
};

// `running` tells whether the chosen train's journey goes on (its journey or
// stop timer runs); a train chosen too late stays ended whatever the time.
RidePosition ridePosition(const Timetable& stops, bool running, int secondOfDay);

// The stop a rider looks for in the timetable: the one the train stands at or
// makes for; none when it does not run.
std::optional<std::size_t> currentStop(const RidePosition& position);

}  // namespace orvenna::companion
