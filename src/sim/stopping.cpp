/*
 * Ends a run or the program in one of two ways, chosen by whether the compiler has exceptions.
 * With them, errors and the end of a run unwind to tellingErrors and runToTimeUp; without them,
 * the process exits on the spot with a status worked out first. Messages go to standard error in
 * both cases.
 */
#include "sim/stopping.h"

#include <iostream>
#include <utility>

#include "options/exit_status.h"
#include "options/option_table.h"
#include "sim/checked_output.h"
#include "sim/command_line.h"
#include "sim/scenario.h"
#include "sim/simulation.h"

namespace orvenna::sim {

int told(const UsageError& error)
{
    std::cerr << options::usageMessage(kSimulatorProgram, error.what());
    return options::kBadUsage;
}

int told(const ScenarioError& error)
{
    std::cerr << error.what() << '\n';
    return options::kBadUsage;
}

int told(const OutputError& error)
{
    std::cerr << kSimulatorProgram << ": " << error.what() << '\n';
    return options::kLostOutput;
}

#if __cpp_exceptions
int tellingErrors(const std::function<int()>& run)
{
    try {
        return run();
    } catch (const UsageError& e) {
        return told(e);
    } catch (const ScenarioError& e) {
        return told(e);
    } catch (const OutputError& e) {
        return told(e);
    }
}

void endRunEarly()
{
    throw RunTimeUp{};
}

// Nothing to keep here: the exception brings control back to the caller of runToTimeUp, which can
// finish the run itself.
void finishEarlyBy(std::function<int()>) {}

void runToTimeUp(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const RunTimeUp&) {
    }
}
#else
namespace {
std::function<int()>& earlyFinish()
{
    static std::function<int()> finish;
    return finish;
}
}  // namespace

int tellingErrors(const std::function<int()>& run)
{
    return run();
}

void endRunEarly()
{
    // finishEarlyBy must have been called by now, as an empty std::function cannot be called.
    // Nothing after runToTimeUp's steps is reached on this path, so that function has to do all
    // the finishing.
    std::exit(earlyFinish()());
}

void finishEarlyBy(std::function<int()> finish)
{
    earlyFinish() = std::move(finish);
}

void runToTimeUp(const std::function<void()>& steps)
{
    steps();
}
#endif

}  // namespace orvenna::sim
