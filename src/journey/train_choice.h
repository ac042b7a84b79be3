#pragma once

#include "board/handlers.h"

namespace orvenna::journey {

// Command2_Click, mnusen_Click, the five train commands and mnCancel_Click.
void registerTrainChoiceHandlers(Handlers& handlers);

}  // namespace orvenna::journey
