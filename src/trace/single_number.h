#pragma once

#include <string>

namespace orvenna {

// A single-precision number in the shortest text that reads back to the same
// float: whole numbers without a decimal point.
std::string singleNumberText(float value);

}  // namespace orvenna
