#pragma once

#include "journey/cue.h"
#include "journey/trains.h"

namespace orvenna {
class Form;
}

namespace orvenna::journey {

// Carries out steps in order for the running train.
void playSteps(Form& form, const Train& train, const Steps& steps);

}  // namespace orvenna::journey
