#pragma once

#include <cstddef>
#include <optional>

#include "companion/timetable.h"
#include "platform/local_clock.h"

namespace orvenna::companion {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

int secondOfDay(const platform::LocalTime& time);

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
    std::optional<std::size_t> nextArrival;  // the stop the train reaches next, if it rides on
    std::optional<int> secondsToNextArrival;
};

// `running` tells whether the chosen train's journey goes on (its journey or
// stop timer runs); a train chosen too late stays ended whatever the time.
RidePosition ridePosition(const Timetable& stops, bool running, int secondOfDay);

}  // namespace orvenna::companion
