/*
 * Formats floats through writeSingleNumber(), which adds no terminating NUL; the other two
 * functions build on its returned end.
 */
#include "trace/single_number.h"

#include <charconv>
#include <cmath>

namespace orvenna {

std::string singleNumberText(float value)
{
    std::string text;
    appendSingleNumber(text, value);
    return text;
}

void appendSingleNumber(std::string& out, float value)
{
    char digits[32];
    out.append(digits, writeSingleNumber(digits, value));
}

char* writeSingleNumber(char* out, float value)
{
    char* const end = out + 32;
    // Whole numbers go through an integer because to_chars may shorten a float 100000 to "1e+05".
    // NaN and infinity fail these tests.
    return std::nearbyint(value) == value && std::fabs(value) < 1e9f
               ? std::to_chars(out, end, static_cast<long long>(value)).ptr
               : std::to_chars(out, end, value).ptr;
}

}  // namespace orvenna
