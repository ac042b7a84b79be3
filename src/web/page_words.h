#pragma once

#include <nlohmann/json.hpp>

#include "language/language.h"

namespace orvenna::web {

// The page's own words around the board, in the language (whose catalogue the
// page has given first): {"cancel", "board", "addCustomColour", "badAddress",
// "plainPage", "remindersUnavailable"}.
nlohmann::json pageWords(language::Language language);

}  // namespace orvenna::web
