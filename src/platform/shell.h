#pragma once

#include "values/control_ids.h"

namespace orvenna::platform {

// What the window itself offers beyond drawing the board.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a menu as a pop-up at the mouse position and returns at once; a
    // command chosen from it arrives later as its own menu event.
    virtual void popUpMenu(MenuId menu) = 0;
    // Ends the program: the window closes, nothing is saved.
    virtual void endProgram() = 0;
};

}  // namespace orvenna::platform
