#pragma once

#include <string>
#include <string_view>

namespace orvenna {

// Input quoted for a message on a terminal: at most the first 32 characters,
// with "…" when cut, in single quotes. Controls (NUL included), invisible
// characters, the backslash and bytes that are not valid UTF-8 are shown as
// \xNN escapes of their bytes, so that a message can neither drive the terminal,
// nor be cut short, nor hide what was wrong.
std::string shownInput(std::string_view text);

// The same escapes over the whole text, unquoted and uncut: for file names.
std::string shownName(std::string_view text);

}  // namespace orvenna
