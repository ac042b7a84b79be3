#pragma once

#include "board/handlers.h"

namespace orvenna::extras {

// mntell_Click (a telephone call) and mntoile_Click (a visit to the toilet),
// each answered by a message box.
void registerErrandHandlers(Handlers& handlers);

}  // namespace orvenna::extras
