#pragma once

#include <nlohmann/json.hpp>

#include "board/board.h"

namespace orvenna::sim {

// The whole catalogue with the board's current state, as one JSON object:
// {"form":{…},"labels":[…],"lines":[…],"buttons":[…],"menus":[…],"timers":[…]}
nlohmann::ordered_json dumpBoard(const Board& board);

}  // namespace orvenna::sim
