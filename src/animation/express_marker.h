#pragma once

#include "board/handlers.h"

namespace orvenna::animation {

// Places the overtaking express on the route map by its evening timetable.
void ExpressMarkerTick(Form& form);

// Timer16_Timer.
void registerExpressMarkerHandlers(Handlers& handlers);

}  // namespace orvenna::animation
