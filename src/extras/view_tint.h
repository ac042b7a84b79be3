#pragma once

#include "board/handlers.h"

namespace orvenna::extras {

// Command4_Click, Command5_Click and Command6_Click: tint the window view's
// scenery and show or hide the autumn stars.
void registerViewTintHandlers(Handlers& handlers);

}  // namespace orvenna::extras
