#pragma once

#include "board/handlers.h"
#include "journey/trains.h"

namespace orvenna::journey {

// One second of a one-minute station stop: the journey waits, the platform
// stands in the window view and the board counts sixty-one seconds.
void StopSequence(Form& form, const Train& train);

// Timer4_Timer, Timer6_Timer, Timer8_Timer, Timer12_Timer, Timer15_Timer.
void registerStopSequenceHandlers(Handlers& handlers);

}  // namespace orvenna::journey
