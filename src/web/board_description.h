#pragma once

#include <nlohmann/json.hpp>

#include "board/board.h"

namespace orvenna::web {

// The board as designed, for the page to build itself once: the form, the
// labels, lines, buttons and menus in the board's language, and the painting
// order, the bottommost first. Colours as "0xBBGGRR" or "sys:ButtonFace".
nlohmann::json boardDesign(const Board& board);

// What the board shows now: each label's state, each line's and menu's.
nlohmann::json boardState(const Board& board);

}  // namespace orvenna::web
