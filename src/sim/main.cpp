#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "program_version.h"
#include "sim/board_dump.h"
#include "sim/command_line.h"
#include "sim/scenario.h"
#include "sim/simulation.h"
#include "sim/timetable_dump.h"
#include "trace/trace_writer.h"
#include "sim/virtual_platform.h"

namespace {

using namespace orvenna;
using namespace orvenna::sim;

constexpr int kBadArguments = 2;

int dumpDesignBoard(language::Language language)
{
    VirtualMonotonic monotonic;
    Board board(monotonic, language::translator(language));
    std::cout << dumpBoard(board).dump(1) << '\n';
    return 0;
}

int printTimetable(journey::TrainId train)
{
    std::cout << dumpTimetable(companion::timetable(train)).dump() << '\n';
    return 0;
}

int run(const RunOptions& options)
{
    std::vector<ScenarioAction> actions;
    if (options.scenarioFile) {
        std::ifstream in(*options.scenarioFile);
        if (!in)
            throw UsageError("cannot read scenario file '" + *options.scenarioFile + "'");
        actions = parseScenario(in, *options.scenarioFile);
    }
    std::ofstream traceFile;
    if (options.traceFile) {
        traceFile.open(*options.traceFile);
        if (!traceFile)
            throw UsageError("cannot write trace file '" + *options.traceFile + "'");
    }
    std::ostream& traceOut = options.traceFile ? traceFile : std::cout;

    // The window opens, on day 0, before the simulation can be asked for the day.
    const Simulation* running = nullptr;
    TraceWriter writer(traceOut, [&running](std::int64_t monotonicMs) {
        return running ? running->localClock().dayAt(monotonicMs) : 0;
    });
    Simulation simulation(options.start, options.seed, &writer, options.language);
    running = &simulation;
    if (options.train)
        simulation.form().chooseMenu(*options.train);

    const std::int64_t end = simulation.nowMs() + options.durationMs;
    std::int64_t previous = simulation.nowMs();
    for (const ScenarioAction& action : actions) {
        const std::int64_t when =
            action.atTime ? simulation.nowMs() + simulation.msUntil(*action.atTime) : previous + action.afterMs;
        if (when > end || simulation.ended())
            break;
        simulation.runFor(when - simulation.nowMs());
        if (simulation.ended())
            break;
        perform(simulation, action);
        previous = when;
    }
    if (!simulation.ended() && end > simulation.nowMs())
        simulation.runFor(end - simulation.nowMs());
    traceOut.flush();
    return traceOut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const CommandLine cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (cl.mode) {
        case CommandLine::Mode::Help: std::cout << kUsage; return 0;
        case CommandLine::Mode::Version: std::cout << "orvenna-sim " << kProgramVersion << '\n'; return 0;
        case CommandLine::Mode::DumpBoard: return dumpDesignBoard(cl.run.language);
        case CommandLine::Mode::Timetable: return printTimetable(cl.timetableOf);
        case CommandLine::Mode::Run: return run(cl.run);
        }
    } catch (const UsageError& e) {
        std::cerr << "orvenna-sim: " << e.what() << '\n' << kUsage;
        return kBadArguments;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << '\n';
        return kBadArguments;
    }
    return 0;
}
