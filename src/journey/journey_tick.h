#pragma once

#include "board/handlers.h"
#include "journey/trains.h"

namespace orvenna::journey {

// One second of a journey: clock, marker, the cue of the minute, speed, gauge.
void JourneyTick(Form& form, const Train& train);

// Each train's journey timer, from the train table.
void registerJourneyTickHandlers(Handlers& handlers);

}  // namespace orvenna::journey
