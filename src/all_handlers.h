#pragma once

#include "board/handlers.h"

namespace orvenna {

// The handlers of every part of the program, for a Form.
Handlers allHandlers();

}  // namespace orvenna
