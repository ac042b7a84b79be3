#pragma once

#include <nlohmann/json.hpp>

#include "companion/timetable.h"
#include "language/language.h"

namespace orvenna::sim {

// The stops as a JSON array, station names in the language:
// [{"station":"東京","arrive":null,"depart":"07:10"},…]
nlohmann::ordered_json dumpTimetable(const companion::Timetable& stops, language::Language language);

}  // namespace orvenna::sim
