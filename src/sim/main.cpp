#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "program_version.h"
#include "sim/binary_output.h"
#include "sim/board_dump.h"
#include "sim/checked_output.h"
#include "sim/command_line.h"
#include "sim/scenario.h"
#include "sim/scenario_file.h"
#include "sim/shown_input.h"
#include "sim/simulation.h"
#include "sim/stopping.h"
#include "sim/timetable_dump.h"
#include "sim/virtual_platform.h"
#ifdef ORVENNA_NO_THREADS
#include "sim/direct_trace.h"
#else
#include "sim/pipelined_trace.h"
#endif

namespace {

using namespace orvenna;
using namespace orvenna::sim;

#ifdef ORVENNA_NO_THREADS
using Trace = DirectTrace;
#else
using Trace = PipelinedTrace;
#endif

const std::string kStandardOutput = "standard output";

int dumpDesignBoard(language::Language language)
{
    VirtualMonotonic monotonic;
    Board board(monotonic, language::translator(language));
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
    if (options.scenarioFile) {
        std::istringstream in(readScenarioFile(*options.scenarioFile));
        actions = parseScenario(in, *options.scenarioFile);
    }
    // The trace goes to standard output, which --trace sends to the file.
    if (options.traceFile && std::freopen(options.traceFile->c_str(), "wb", stdout) == nullptr)
        stopWith(UsageError("cannot write trace file " + shownInput(*options.traceFile)));
    const std::string traceName = options.traceFile ? shownName(*options.traceFile) : kStandardOutput;

    // The window opens, on day 0, before the simulation's clock can count the days.
    Trace trace(std::cout, traceName);
    Simulation simulation(options.start, options.seed, &trace, options.language);
    trace.countDaysBy(simulation.localClock());
    const auto finish = [&] {
        trace.finish();
        checkWritten(std::cout, traceName);
        return 0;
    };
    finishEarlyBy(finish);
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
        std::cout << usage();
        checkWritten(std::cout, kStandardOutput);
        return 0;
    case CommandLine::Mode::Version:
        std::cout << "orvenna-sim " << kProgramVersion << '\n';
        checkWritten(std::cout, kStandardOutput);
        return 0;
    case CommandLine::Mode::DumpBoard: return dumpDesignBoard(cl.run.language);
    case CommandLine::Mode::Timetable: return printTimetable(cl.timetableOf, cl.run.language);
    case CommandLine::Mode::Run: return run(cl.run);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    useBinaryStandardOutput();
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tellingErrors([&] { return runCommandLine(args); });
}
