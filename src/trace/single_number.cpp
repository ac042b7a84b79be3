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
    const auto [end, error] = std::nearbyint(value) == value && std::fabs(value) < 1e9f
                                  ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value))
                                  : std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

}  // namespace orvenna
