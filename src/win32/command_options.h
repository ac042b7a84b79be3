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
    bool languageGiven = false;  // else the language comes from the settings or the desktop
    bool noSettings = false;     // the design's settings, and no settings file written
};

struct ShowVersion {};
struct ShowHelp {};
struct OptionError {
    std::string message;
};

using ParsedOptions = std::variant<Options, ShowVersion, ShowHelp, OptionError>;

inline constexpr int kMaxRate = 600;
inline constexpr const char* kUsage =
    "usage: orvenna [--clock HH:MM[:SS]] [--rate N] [--train 405|413|414|425|435] [--trace FILE]\n"
    "               [--lang ja|en] [--no-settings] [--version]\n"
    "  --clock HH:MM[:SS]  start the local clock at that time (24-hour) instead of the system time\n"
    "  --rate N            run the clocks N times faster (1 to 600)\n"
    "  --train N           choose that train at the start, as its menu command would\n"
    "  --trace FILE        write every handler run to FILE as a JSON line\n"
    "  --lang ja|en        show every text in Japanese or English; without it, the language\n"
    "                      chosen last, else the Windows display language\n"
    "  --no-settings       run with the design's settings and write no settings file\n"
    "  --version           show the version and exit\n"
    "A right click on the board (or the menu key, or Shift+F10) opens the window's own menu:\n"
    "always on top, the language, the design's colours, help.\n"
    "The settings are kept in %APPDATA%\\Orvenna\\settings.ini.\n";

// Parses the arguments that follow the program's name; "--clock=07:05" and
// "--clock 07:05" are the same.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

}  // namespace orvenna::win32
