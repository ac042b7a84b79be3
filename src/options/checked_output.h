#pragma once

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvenna {

// Output that could not be written: "cannot write NAME: reason".
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name messages give standard output.
inline constexpr std::string_view kStandardOutput = "standard output";

// The error for output lost in a write that failed with that errno (0: unknown).
OutputError lostOutput(std::string_view name, int error);

// Flushes the stream and throws OutputError if anything written to it was lost.
void checkWritten(std::ostream& out, std::string_view name);
// Writes the text to the stream and flushes it; throws OutputError if any of it was lost.
void printChecked(std::FILE* stream, std::string_view text, std::string_view name);

}  // namespace orvenna
