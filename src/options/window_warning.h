#pragma once

#include <string_view>

namespace orvenna::options {

// A line "orvenna: TEXT" on standard error: what a window says while it runs on.
void warnOnStderr(std::string_view text);

}  // namespace orvenna::options
