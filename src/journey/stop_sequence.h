#pragma once

#include "board/handlers.h"
#include "journey/trains.h"

namespace orvenna::journey {

// One second of a one-minute station stop: the journey waits, the platform
// stands in the window view and the board counts sixty-one seconds.
void StopSequence(Form& form, const Train& train);

// Each train's stop timer, from the train table.
void registerStopSequenceHandlers(Handlers& handlers);

}  // namespace orvenna::journey
