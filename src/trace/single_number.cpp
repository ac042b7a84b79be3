#include "trace/single_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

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
    // Below 1e9 a whole number converts to a 32-bit integer exactly and back to
    // the same float, and a number with a fraction does not: the test needs no
    // call of nearbyintf (15 % of this function's instructions over a day).
    if (std::fabs(value) < 1e9f) {
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<float>(whole) == value)
            return std::to_chars(out, end, whole).ptr;
    }
    return std::to_chars(out, end, value).ptr;
}

}  // namespace orvenna
