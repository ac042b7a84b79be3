/*
 * Holds the outcome of parsing the command line: a mode, the options of a run and the train of a
 * timetable, with the error that refuses bad arguments. The mode decides which of the other fields
 * matter.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "journey/trains.h"
#include "language/language.h"
#include "sim/simulation.h"
#include "values/control_ids.h"

namespace orvenna::sim {

// Of these, language also counts outside a run: the board dump and the timetable read it too.
struct RunOptions {
    TimeOfDay start{};
    std::int64_t durationMs = 0;
    std::optional<MenuId> train;
    std::optional<std::string> scenarioFile;
    std::uint32_t seed = 1;
    std::optional<std::string> traceFile;  // none: standard output
    language::Language language = language::Language::Japanese;
};

struct CommandLine {
    enum class Mode { Help, Version, DumpBoard, Timetable, Run } mode = Mode::Run;
    RunOptions run;
    journey::TrainId timetableOf{};
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments that follow the program's name; stops with UsageError.
CommandLine parseCommandLine(const std::vector<std::string>& args);
// What --help prints.
std::string simulatorHelp();

inline constexpr std::string_view kSimulatorProgram = "orvenna-sim";

}  // namespace orvenna::sim
