#pragma once

#include <string>

namespace orvenna {

// A single-precision number in the shortest text that reads back to the same
// float: whole numbers without a decimal point.
std::string singleNumberText(float value);
// The same text, added to the end of `out`.
void appendSingleNumber(std::string& out, float value);
// The same text written at `out`, which has room for 32 bytes; returns its end.
char* writeSingleNumber(char* out, float value);

}  // namespace orvenna
