#pragma once

#include "board/handlers.h"

namespace orvenna {

class Form;

// Every train choice starts with this: both chime commands offered again and the
// journey fields back to 0. Colours, switches and the toilet time survive it.
void resetJourney(Form& form);

// Form_Load and the two commands that end the program.
void registerLifecycleHandlers(Handlers& handlers);

}  // namespace orvenna
