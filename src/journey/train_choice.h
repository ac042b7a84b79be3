#pragma once

#include "board/handlers.h"

namespace orvenna::journey {

// Command2_Click, mnusen_Click, mnCancel_Click and each train's menu command
// from the train table.
void registerTrainChoiceHandlers(Handlers& handlers);

}  // namespace orvenna::journey
