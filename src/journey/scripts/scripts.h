#pragma once

#include "journey/presets.h"
#include "journey/script.h"

namespace orvenna {
class Form;
}

namespace orvenna::journey {

// The cue table of each train, in the order of its windows.
const Script& kodama405Script();
const Script& kodama413Script();
const Script& kodama414Script();
const Script& kodama425Script();
const Script& kodama435Script();

// The evening train's own tick step: from 21:57 the maple stars give way to a
// night sky over Shin-Osaka with two twinkling stars.
void kodama435NightSky(Form& form);

}  // namespace orvenna::journey
