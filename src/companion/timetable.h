#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journey/cue.h"
#include "journey/trains.h"

namespace orvenna::companion {

// One station of a train's run, times as minutes of the day.
struct StopTimes {
    std::string station;
    std::optional<std::int16_t> arrive;  // none at the origin
    std::optional<std::int16_t> depart;  // none at the terminus
};

using Timetable = std::vector<StopTimes>;

// The stops as a script's cues make them: the cue that turns a station's label
// green brings the train there, the next cue that gives it back the button-text
// colour takes it away. At the origin the green is the platform entry, not an
// arrival.
Timetable timetableOf(const journey::Script& script);

// The timetable of a train's own script, worked out once.
const Timetable& timetable(journey::TrainId train);

// "HH:MM" of a minute of the day.
std::string clockText(std::int16_t minute);

}  // namespace orvenna::companion
