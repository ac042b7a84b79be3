#pragma once

#include "journey/trains.h"

namespace orvenna {
class Form;
}

namespace orvenna::journey {

// One tick of acceleration or braking, with the lamps and the scenery that
// comes and goes with the speed. Acceleration takes precedence over braking.
void runSpeedModel(Form& form, const Train& train);

// The speed box and bar, in steps of 10 km/h.
void updateGauge(Form& form);

}  // namespace orvenna::journey
