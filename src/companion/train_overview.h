#pragma once

#include <array>
#include <cstdint>

#include "journey/trains.h"

namespace orvenna::companion {

// A train as the rider picks it: where it runs, when, and whether choosing it
// now starts its journey.
struct TrainSummary {
    journey::TrainId train;
    std::string_view from;
    std::string_view to;
    std::int16_t firstDeparture;
    std::int16_t lastArrival;
    bool choosable;
};

std::array<TrainSummary, 5> trainSummaries(int secondOfDay);

// The train a rider choosing now rides next: of the trains that can still be
// chosen, the first to leave its origin later today; once none is left to
// leave, the one on its way that left last; after the day's last arrival, the
// first train of the next day.
struct NextRide {
    journey::TrainId train;
    bool underway;    // it has left its origin and not yet reached its terminus
    int secondsToGo;  // until it leaves its origin; 0 once underway
};

NextRide nextRide(int secondOfDay);

}  // namespace orvenna::companion
