#pragma once

#include <optional>

#include "board/form.h"
#include "companion/narration_log.h"

namespace orvenna::companion {

// What the companion shows of a chosen train, read from the form at the
// program's own present.
struct RideMoment {
    journey::TrainId train;
    int ride;  // counts the rides begun: a new one may drop the oldest kept
    bool running;  // its journey or stop timer runs: it was chosen in time
    int secondOfDay;
    bool chimeOn;
};

// Nothing until a train has been chosen.
std::optional<RideMoment> rideMoment(const Form& form, const NarrationLog& log);

}  // namespace orvenna::companion
