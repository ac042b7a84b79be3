#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "options/checked_output.h"
#include "options/exit_status.h"
#include "options/program_arguments.h"
#include "program_version.h"
#include "sim/binary_output.h"
#include "sim/board_dump.h"
#include "sim/command_line.h"
#include "sim/pipelined_trace.h"
#include "sim/scenario.h"
#include "sim/scenario_file.h"
#include "sim/simulation.h"
#include "sim/timetable_dump.h"
#include "sim/virtual_platform.h"
#include "trace/trace_file.h"

namespace {

using namespace orvenna;
using namespace orvenna::sim;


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
    const std::unique_ptr<TraceFile> traceFile = options.traceFile
                                                     ? std::make_unique<TraceFile>(*options.traceFile)
                                                     : std::make_unique<TraceFile>(TraceFile::StandardOutput{});
    std::ostream traceOut(traceFile.get());

    // The window opens, on day 0, before the simulation's clock can count the days.
    PipelinedTrace trace(traceOut, traceFile->name());
    Simulation simulation(options.start, options.seed, &trace, options.language);
    trace.countDaysBy(simulation.localClock());
    if (options.train)
        simulation.form().chooseMenu(*options.train);
    runScenario(simulation, actions, options.durationMs);
    trace.finish();
    checkWritten(traceOut, traceFile->name());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    useBinaryStandardOutput();
    try {
        const CommandLine cl = parseCommandLine(options::programArguments(argc, argv));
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
    } catch (const UsageError& e) {
        std::cerr << options::usageMessage(kSimulatorProgram, e.what());
        return options::kBadUsage;
    } catch (const TraceFileRefused& e) {
        std::cerr << kSimulatorProgram << ": " << e.what() << '\n';
        return options::kBadUsage;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << '\n';
        return options::kBadUsage;
    } catch (const OutputError& e) {
        std::cerr << kSimulatorProgram << ": " << e.what() << '\n';
        return options::kLostOutput;
    }
    return options::kSuccess;
}
