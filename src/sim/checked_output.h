#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "board/handler_run.h"

namespace orvenna::sim {

// Output that could not be written: "cannot write NAME: reason".
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Flushes the stream and throws OutputError if anything written to it was lost.
void checkWritten(std::ostream& out, const std::string& name);

// Passes each handler run on to the trace writer and stops the run with
// OutputError at the first line that cannot be written, so that a full disk or
// a closed output is not run to the end of the day for nothing.
class CheckedTrace final : public RunObserver {
public:
    CheckedTrace(RunObserver& writer, std::ostream& out, std::string name)
        : writer_(writer), out_(out), name_(std::move(name)) {}
    void handlerRan(const HandlerRun& run) override;

private:
    RunObserver& writer_;
    std::ostream& out_;
    std::string name_;
};

}  // namespace orvenna::sim
