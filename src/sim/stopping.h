#pragma once

#include <cstdlib>
#include <functional>

namespace orvenna::sim {

class UsageError;
class ScenarioError;
class OutputError;

// Tells the rider the error on standard error and gives the exit status it ends with.
int told(const UsageError& error);
int told(const ScenarioError& error);
int told(const OutputError& error);

// Runs the program and gives its exit status, telling any error that stopped it.
int tellingErrors(const std::function<int()>& run);

// Stops the simulator with the error. Natively it is thrown, to be told by
// tellingErrors; where the C++ runtime has no exceptions (the WebAssembly
// build) it is told here and the program exits with its status.
template <class Error>
[[noreturn]] void stopWith(const Error& error)
{
#if __cpp_exceptions
    throw error;
#else
    std::exit(told(error));
#endif
}

// Leaves a handler that waits in a message box when the run's time is up: it
// never returns. Natively RunTimeUp is thrown, for runScenario to catch; where
// the C++ runtime has no exceptions, the function last given to finishEarlyBy
// finishes the run and the program exits with the status it gives.
[[noreturn]] void endRunEarly();
void finishEarlyBy(std::function<int()> finish);
// Runs the run's steps; natively, one that ends early comes back here.
void runToTimeUp(const std::function<void()>& steps);

}  // namespace orvenna::sim
