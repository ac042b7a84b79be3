#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "language/language.h"
#include "platform/local_clock.h"
#include "values/control_ids.h"

namespace orvenna::win32 {

// What the command line may change: where the local clock starts and how fast
// both clocks run, a train chosen at the start, the language. Without options
// the program follows the real clocks and speaks Japanese.
struct Options {
    std::optional<platform::LocalTime> clockStart;
    int rate = 1;
    std::optional<MenuId> train;           // the menu command of the train chosen at the start
    std::optional<std::string> traceFile;  // where each handler run is written as a JSON line
    language::Language language = language::Language::Japanese;
};

struct ShowVersion {};
struct ShowHelp {};
struct OptionError {
    std::string message;
};

using ParsedOptions = std::variant<Options, ShowVersion, ShowHelp, OptionError>;

inline constexpr int kMaxRate = 600;
// The help text, naming the languages offered.
std::string usage();

// Parses the arguments that follow the program's name; "--clock=07:05" and
// "--clock 07:05" are the same.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

}  // namespace orvenna::win32
