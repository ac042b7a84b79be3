/*
 * Finds a train's place by walking its stops in order and comparing the second of the day with
 * each arrival and departure; the first time still ahead decides the kind.
 */
#include "companion/ride_position.h"

namespace orvenna::companion {

int secondOfDay(const platform::LocalTime& time)
{
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

namespace {
int secondsAt(std::int16_t minute) { return minute * 60; }

// Needs a stop after `stop`, and that stop must have an arrival.
RidePosition heading(RidePosition::Kind kind, std::size_t stop, const Timetable& stops, int now)
{
    const std::size_t next = stop + 1;
    return {kind, stop, next, secondsAt(*stops[next].arrive) - now};
}
}  // namespace

RidePosition ridePosition(const Timetable& stops, bool running, int now)
{
    if (!running || stops.size() < 2)
        return {RidePosition::Kind::Ended, 0, std::nullopt, std::nullopt};
    if (now < secondsAt(*stops.front().depart))
        return heading(RidePosition::Kind::Waiting, 0, stops, now);
    const std::size_t last = stops.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At the arrival second itself the train already counts as there.
        if (now < secondsAt(*stops[i + 1].arrive))
            return heading(RidePosition::Kind::Between, i, stops, now);
        // The terminus has no departure to read, so only intermediate stops are tested.
        if (i + 1 < last && now < secondsAt(*stops[i + 1].depart))
            return heading(RidePosition::Kind::Standing, i + 1, stops, now);
    }
    return {RidePosition::Kind::Arrived, last, std::nullopt, std::nullopt};
}

}  // namespace orvenna::companion
