#pragma once

#include <optional>
#include <string>
#include <vector>

#include "values/control_ids.h"
#include "language/language.h"
#include "options/option_table.h"
#include "platform/local_clock.h"

namespace orvenna::options {

// What the command line of a window may change: where the local clock starts
// and how fast both clocks run (without options the program follows the real
// clocks), a train chosen at the opening, a file that the trace of handler runs
// goes to, the language, and whether the rider's settings are kept.
struct WindowOptions {
    std::optional<platform::LocalTime> clockStart;
    int rate = 1;
    std::optional<MenuId> train;
    // As the user gave it: bytes on Linux, the UTF-16 command line as UTF-8 on Windows.
    std::optional<std::string> traceFile;
    language::Language language = language::Language::Japanese;
    bool languageGiven = false;  // else the language comes from the settings or the desktop
    bool noSettings = false;     // the design's settings, and no settings file written
};

struct WindowCommandLine {
    Request request = Request::Run;
    WindowOptions options;
    Complaint complaint;  // bad usage: the program says so and ends with kBadUsage
};

// Parses the arguments that follow the program's name.
WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& arguments);

// What --help and --version print.
std::string windowHelp();
std::string windowVersion();

// The name the windows give themselves in messages.
inline constexpr std::string_view kWindowProgram = "orvenna";

}  // namespace orvenna::options
