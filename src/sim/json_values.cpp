#include "sim/json_values.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvenna::sim {

nlohmann::ordered_json singleNumber(float value)
{
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9f)
        return static_cast<long long>(value);
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json propertyJson(const PropertyValue& value)
{
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>)
                return singleNumber(v);
            else if constexpr (std::is_same_v<T, Colour>)
                return toString(v);
            else
                return v;
        },
        value);
}

nlohmann::ordered_json stateJson(const StateValue& value)
{
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Colour>)
                return toString(v);
            else
                return v;
        },
        value);
}

}  // namespace orvenna::sim
