#pragma once

#include "board/handlers.h"

namespace orvenna {
class Form;
}

namespace orvenna::animation {

// Every 400 ms: the three pairs of snow marks at Sekigahara glitter at random.
void Timer5_Timer(Form& form);
// Every ten seconds: the glitter pauses with the snow dark, or runs on.
void Timer7_Timer(Form& form);

void registerSnowGlitterHandlers(Handlers& handlers);

}  // namespace orvenna::animation
