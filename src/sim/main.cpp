/*
 * Runs the simulator program: it parses the arguments, then prints help, the version, a board or a
 * timetable, or carries out a simulation whose handler runs go to a trace. A run reads its
 * scenario, opens the trace output, connects the trace to a new simulation and plays the scenario
 * through. Output is checked once it is written, so that lost output is not taken for success.
 */
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "options/exit_status.h"
#include "options/lost_output.h"
#include "options/program_arguments.h"
#include "program_version.h"
#include "sim/binary_output.h"
#include "sim/board_dump.h"
#include "sim/checked_output.h"
#include "sim/command_line.h"
#include "sim/scenario.h"
#include "sim/scenario_file.h"
#include "sim/simulation.h"
#include "sim/stopping.h"
#include "sim/timetable_dump.h"
#include "sim/virtual_platform.h"
#include "trace/trace_file.h"
#ifdef ORVENNA_NO_THREADS
#include "sim/direct_trace.h"
#else
#include "sim/pipelined_trace.h"
#endif
#ifdef __wasi__
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#endif

namespace {

using namespace orvenna;
using namespace orvenna::sim;

#ifdef ORVENNA_NO_THREADS
using Trace = DirectTrace;
#else
using Trace = PipelinedTrace;
#endif

const std::string kStandardOutput(options::kStandardOutput);

#ifdef __wasi__
// Under node the runner opens the file system at "/" and names the folder it
// was started in as PWD: entered, it makes relative names mean what they mean
// natively, while absolute ones are found from "/".
bool enterStartingFolder()
{
    const char* folder = std::getenv("PWD");
    // An unset PWD counts as success and the current folder is kept; the test for null must come
    // before chdir.
    if (folder == nullptr || chdir(folder) == 0)
        return true;
    std::cerr << kSimulatorProgram << ": cannot enter the working folder " << folder << ": " << std::strerror(errno)
              << '\n';
    return false;
}
#endif

int dumpDesignBoard(language::Language language)
{
    VirtualMonotonic monotonic;
    Board board(monotonic, language::translator(language));
    // An indent of 1 spreads the JSON over many lines, while the timetable below is printed on a
    // single one.
    std::cout << dumpBoard(board).dump(1) << '\n';
    checkWritten(std::cout, kStandardOutput);
    return 0;
}

int printTimetable(journey::TrainId train, language::Language language)
{
    std::cout << dumpTimetable(companion::timetable(train), language).dump() << '\n';
    checkWritten(std::cout, kStandardOutput);
    return 0;
}

int run(const RunOptions& options)
{
    std::vector<ScenarioAction> actions;
    // Read before the trace file is opened, so a scenario that does not parse stops the program
    // before the trace output is touched.
    if (options.scenarioFile) {
        std::istringstream in(readScenarioFile(*options.scenarioFile));
        actions = parseScenario(in, *options.scenarioFile);
    }
    const std::unique_ptr<TraceFile> traceFile = options.traceFile
                                                     ? std::make_unique<TraceFile>(*options.traceFile)
                                                     : std::make_unique<TraceFile>(TraceFile::StandardOutput{});
    if (!traceFile->refusal().empty()) {
        std::cerr << kSimulatorProgram << ": " << traceFile->refusal() << '\n';
        return options::kBadUsage;
    }
    // Locals are destroyed in reverse order: the simulation first, then the trace, which may still
    // write, and the stream and its buffer last. Keep the declarations in this order.
    std::ostream traceOut(traceFile.get());
    const std::string& traceName = traceFile->name();

    // The window opens, on day 0, before the simulation's clock can count the days.
    Trace trace(traceOut, traceName);
    Simulation simulation(options.start, options.seed, &trace, options.language);
    trace.countDaysBy(simulation.localClock());
    const auto finish = [&] {
        // The trace writes its last lines first; only then can the check of the stream cover them
        // all.
        trace.finish();
        checkWritten(traceOut, traceName);
        return 0;
    };
    finishEarlyBy(finish);
    // Chosen before the first scenario action, at the moment the run starts.
    if (options.train)
        simulation.form().chooseMenu(*options.train);
    runScenario(simulation, actions, options.durationMs);
    return finish();
}

int runCommandLine(const std::vector<std::string>& args)
{
    const CommandLine cl = parseCommandLine(args);
    switch (cl.mode) {
    case CommandLine::Mode::Help:
        std::cout << simulatorHelp();
        checkWritten(std::cout, kStandardOutput);
        return 0;
    case CommandLine::Mode::Version:
        std::cout << kSimulatorProgram << ' ' << kProgramVersion << '\n';
        checkWritten(std::cout, kStandardOutput);
        return 0;
    case CommandLine::Mode::DumpBoard: return dumpDesignBoard(cl.run.language);
    case CommandLine::Mode::Timetable: return printTimetable(cl.timetableOf, cl.run.language);
    case CommandLine::Mode::Run: return run(cl.run);
    }
    // Reached only if mode holds none of its enumerators.
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef __wasi__
    if (!enterStartingFolder())
        return options::kBadUsage;
#endif
    useBinaryStandardOutput();
    const std::vector<std::string> args = options::programArguments(argc, argv);
    // Options are parsed inside this call as well, so a UsageError passes through tellingErrors
    // like the errors of a run.
    return tellingErrors([&] { return runCommandLine(args); });
}
