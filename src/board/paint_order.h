#pragma once

#include <variant>
#include <vector>

#include "board/catalogue.h"

namespace orvenna {

// A control that is painted: a label or a line.
using Drawable = std::variant<LabelId, LineId>;

// Every label and line, the bottommost first: the order in which a front end paints them.
std::vector<Drawable> bottomFirst();

}  // namespace orvenna
