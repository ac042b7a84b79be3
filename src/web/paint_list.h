#pragma once

#include <nlohmann/json.hpp>

#include "board/board.h"
#include "geometry/pixel_geometry.h"

namespace orvenna::web {

// What the page paints, in the core's painting order, the bottommost first,
// in device pixels at `scale`: each shown label's box, colours and caption
// lines laid out with the page's text measuring, and each shown line's ends.
nlohmann::json paintList(const Board& board, const PixelScale& scale);

}  // namespace orvenna::web
