#pragma once

#include <nlohmann/json.hpp>

#include "board/journey_state.h"
#include "board/property.h"

namespace orvenna::sim {

// A single-precision number in the shortest form that reads back to the same
// float: whole numbers as integers, others as the shortest decimal.
nlohmann::ordered_json singleNumber(float value);
nlohmann::ordered_json propertyJson(const PropertyValue& value);
nlohmann::ordered_json stateJson(const StateValue& value);

}  // namespace orvenna::sim
