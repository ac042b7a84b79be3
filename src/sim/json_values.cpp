/*
 * Makes JSON numbers of floats without the digits that widening to double would add.
 */
#include "sim/json_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvenna::sim {

nlohmann::ordered_json singleNumber(float value)
{
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9f)
        return static_cast<long long>(value);
    char text[32];
    // The last byte is left for the terminator that strtod needs.
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace orvenna::sim
