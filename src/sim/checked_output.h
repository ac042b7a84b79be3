#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

namespace orvenna::sim {

// Output that could not be written: "cannot write NAME: reason".
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for output lost in a write that failed with that errno (0: unknown).
OutputError lostOutput(const std::string& name, int error);

// Flushes the stream and throws OutputError if anything written to it was lost.
void checkWritten(std::ostream& out, const std::string& name);

}  // namespace orvenna::sim
