/*
 * Runs the command-line program: parses the arguments, does the one thing the mode asks for and
 * turns failures into an exit code. The functions throw, and main alone prints the messages and
 * picks the code. Each path that writes output ends with checkWritten, so that lost output is
 * reported as an error. A simulated run turns the scenario text into actions, then plays them on a
 * Simulation that reports to the trace.
 */
#include <fstream>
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
#include "sim/pipelined_trace.h"
#include "sim/scenario.h"
#include "sim/scenario_file.h"
#include "sim/shown_input.h"
#include "sim/simulation.h"
#include "sim/timetable_dump.h"
#include "sim/virtual_platform.h"

namespace {

using namespace orvenna;
using namespace orvenna::sim;

// Also returned for a faulty scenario and for a trace file that cannot be opened.
constexpr int kBadArguments = 2;
constexpr int kLostOutput = 1;
const std::string kStandardOutput = "standard output";

int dumpDesignBoard(language::Language language)
{
    VirtualMonotonic monotonic;
    // No simulation is made, so the dump shows the board as constructed.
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
    // The scenario is read before the trace file is opened, because opening empties an existing
    // file and a faulty scenario should leave it alone.
    std::vector<ScenarioAction> actions;
    if (options.scenarioFile) {
        std::istringstream in(readScenarioFile(*options.scenarioFile));
        actions = parseScenario(in, *options.scenarioFile);
    }
    std::ofstream traceFile;
    if (options.traceFile) {
        traceFile.open(*options.traceFile, std::ios::binary);
        if (!traceFile)
            throw UsageError("cannot write trace file " + shownInput(*options.traceFile));
    }
    std::ostream& traceOut = options.traceFile ? traceFile : std::cout;
    const std::string traceName = options.traceFile ? shownName(*options.traceFile) : kStandardOutput;

    // The window opens, on day 0, before the simulation's clock can count the days.
    PipelinedTrace trace(traceOut, traceName);
    Simulation simulation(options.start, options.seed, &trace, options.language);
    trace.countDaysBy(simulation.localClock());
    // The train is chosen before the scenario's first action.
    if (options.train)
        simulation.form().chooseMenu(*options.train);
    runScenario(simulation, actions, options.durationMs);
    // finish joins the writing threads, so the stream belongs to this thread again before
    // checkWritten flushes it.
    trace.finish();
    checkWritten(traceOut, traceName);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the first byte is written.
    useBinaryStandardOutput();
    try {
        const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (cl.mode) {
        case CommandLine::Mode::Help:
            std::cout << kUsage;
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
    } catch (const UsageError& e) {
        std::cerr << "orvenna-sim: " << e.what() << '\n' << kUsage;
        return kBadArguments;
    } catch (const ScenarioError& e) {
        // parseScenario has already put the file name and line number in front of its messages.
        std::cerr << e.what() << '\n';
        return kBadArguments;
    } catch (const OutputError& e) {
        std::cerr << "orvenna-sim: " << e.what() << '\n';
        return kLostOutput;
    }
    return 0;
}
