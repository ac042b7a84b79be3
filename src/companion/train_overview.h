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

// The train whose first departure comes next, tomorrow's first once today's
// last has left, and the seconds until it leaves.
struct NextDeparture {
    journey::TrainId train;
    int secondsToGo;
};

NextDeparture nextDeparture(int secondOfDay);

}  // namespace orvenna::companion
