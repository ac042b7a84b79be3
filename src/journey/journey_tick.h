#pragma once

#include "board/handlers.h"
#include "journey/trains.h"

namespace orvenna::journey {

// One second of a journey: clock, marker, the cue of the minute, speed, gauge.
void JourneyTick(Form& form, const Train& train);

// Timer1_Timer, Timer2_Timer, Timer3_Timer, Timer11_Timer, Timer14_Timer.
void registerJourneyTickHandlers(Handlers& handlers);

}  // namespace orvenna::journey
