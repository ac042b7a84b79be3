#pragma once

#include "board/handlers.h"
#include "board/journey_state.h"

namespace orvenna {
class Form;
}

namespace orvenna::extras {

// Plays "start.wav" unless the user switched the chime off.
void PlayDepartureChime(Form& form);

// The chime command in force: mnsign while the chime sounds, mnnosign while it is off.
MenuId chimeCommandInForce(const JourneyState& state);

// mnsign_Click and mnnosign_Click.
void registerChimeHandlers(Handlers& handlers);

}  // namespace orvenna::extras
