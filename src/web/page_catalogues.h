#pragma once

#include <cstddef>

#include "language/language.h"

namespace orvenna::web {

// The page's catalogues: the same po/<name>.po files as the windows', fetched
// by the page as files of their own, so that the module carries none of them.
// A language's catalogue must be given before its texts are first shown.

// Room for the text of the language's catalogue, `size` bytes, for the page to
// fill; none (nullptr) for a language that has no catalogue here.
char* catalogueRoom(language::Language language, std::size_t size);

}  // namespace orvenna::web
