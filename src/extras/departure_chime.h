#pragma once

#include "board/handlers.h"

namespace orvenna {
class Form;
}

namespace orvenna::extras {

// Plays "start.wav" unless the user switched the chime off.
void PlayDepartureChime(Form& form);

// mnsign_Click and mnnosign_Click.
void registerChimeHandlers(Handlers& handlers);

}  // namespace orvenna::extras
