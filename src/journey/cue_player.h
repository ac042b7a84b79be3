#pragma once

#include "journey/cue.h"
#include "journey/trains.h"

namespace orvenna {
class Form;
}

namespace orvenna::journey {

// Carries out steps in order for the running train.
void playSteps(Form& form, const Train& train, StepsView steps);

}  // namespace orvenna::journey
