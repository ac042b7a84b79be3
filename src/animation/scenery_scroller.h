#pragma once

#include "board/handlers.h"

namespace orvenna {
class Form;
}

namespace orvenna::animation {

// One 200 ms step of the window-view scenery: every glyph group moves by
// speed × factor twips, to the right westbound, to the left eastbound, and a
// group that has crossed the view starts over.
void Timer9_Timer(Form& form);   // westbound
void Timer10_Timer(Form& form);  // eastbound

void registerSceneryScrollerHandlers(Handlers& handlers);

}  // namespace orvenna::animation
