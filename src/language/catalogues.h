#pragma once

#include <string_view>

#include "language/language.h"

namespace orvenna::language {

// The program's catalogues, po/<name>.po by name. The core only asks for them;
// each program links the one source that answers: the texts built into it
// (the windows, the simulator), or the files a page fetches (src/web).

// Whether po/<name>.po is one of the program's catalogues.
bool hasCatalogue(std::string_view name);
// Its text; empty where there is none, and in a page until it has been fetched.
std::string_view catalogueText(std::string_view name);

// The text of a language's catalogue; empty for the language the texts are written in.
std::string_view catalogueText(Language language);

}  // namespace orvenna::language
