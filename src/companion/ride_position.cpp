/*
 * Places a train on its timetable from the second of the day alone, keeping no state between
 * calls. ridePosition walks the stops in order, and standing and between attach the seconds left.
 */
#include "companion/ride_position.h"

namespace orvenna::companion {

int secondOfDay(const platform::LocalTime& time)
{
    return (time.hour * 60 + time.minute) * 60 + time.second;
}

namespace {
using Kind = RidePosition::Kind;
using To = Countdown::To;

int secondsAt(std::int16_t minute) { return minute * 60; }

RidePosition standing(Kind kind, std::size_t stop, const Timetable& stops, int now)
{
    return {kind, stop, Countdown{To::Departure, stop, secondsAt(*stops[stop].depart) - now}};
}

RidePosition between(std::size_t stop, const Timetable& stops, int now)
{
    const std::size_t next = stop + 1;
    return {Kind::Between, stop, Countdown{To::Arrival, next, secondsAt(*stops[next].arrive) - now}};
}
}  // namespace

RidePosition ridePosition(const Timetable& stops, bool running, int now)
{
    // Fewer than two stops leave no leg to run, and the code below reads the front and back stops.
    if (!running || stops.size() < 2)
        return {Kind::Ended, 0, std::nullopt};
    if (now < secondsAt(*stops.front().depart))
        return standing(Kind::Waiting, 0, stops, now);
    const std::size_t last = stops.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // Departing at minute 600 and arriving at 610, at second 36300 the train is between, with
        // 36600 - 36300 = 300 seconds to go.
        if (now < secondsAt(*stops[i + 1].arrive))
            return between(i, stops, now);
        // The terminus has no departure to dereference, hence the bound.
        if (i + 1 < last && now < secondsAt(*stops[i + 1].depart))
            return standing(Kind::Standing, i + 1, stops, now);
    }
    return {Kind::Arrived, last, std::nullopt};
}

std::optional<std::size_t> currentStop(const RidePosition& position)
{
    switch (position.kind) {
    case Kind::Ended: return std::nullopt;
    case Kind::Between: return position.stop + 1;
    default: return position.stop;
    }
}

}  // namespace orvenna::companion
