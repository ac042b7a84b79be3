#pragma once

#include "platform/dialogs.h"
#include "platform/local_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/random_source.h"
#include "platform/shell.h"
#include "platform/sound_player.h"

namespace orvenna::platform {

// Everything the behaviour needs of the machine, supplied by a front end.
struct Platform {
    MonotonicClock& monotonic;
    LocalClock& clock;
    RandomSource& random;
    SoundPlayer& sound;
    ColourDialog& colourDialog;
    MessageBox& messageBox;
    Shell& shell;
};

// The caption of the message box and the colour dialog.
inline constexpr const char* kApplicationTitle = "3.41";

}  // namespace orvenna::platform
