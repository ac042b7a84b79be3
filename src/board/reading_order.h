#pragma once

#include <span>

#include "values/control_ids.h"

namespace orvenna {

// The labels with words or numbers, in the order a screen reader reads the
// board: the header, the clock, the status board, the stations along the line
// from Tokyo, the speed gauge.
std::span<const LabelId> readingOrder();

}  // namespace orvenna
