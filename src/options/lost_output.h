#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna::options {

// The name messages give standard output.
inline constexpr std::string_view kStandardOutput = "standard output";

// "cannot write NAME: reason", for output lost in a write that failed with that
// errno (0: the reason is unknown).
std::string lostOutputMessage(std::string_view name, int error);

// Writes the text to the stream and flushes it; says what was lost, if anything.
std::optional<std::string> printed(std::FILE* stream, std::string_view text, std::string_view name);

}  // namespace orvenna::options
