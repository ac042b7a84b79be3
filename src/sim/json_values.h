#pragma once

#include <nlohmann/json.hpp>

namespace orvenna::sim {

// A single-precision number in the shortest form that reads back to the same
// float: whole numbers as integers, others as the shortest decimal.
nlohmann::ordered_json singleNumber(float value);

}  // namespace orvenna::sim
