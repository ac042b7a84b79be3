#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <variant>

#include "language/language.h"
#include "values/control_ids.h"

namespace orvenna::desktop {

// What the command line may change: where the local clock starts and how fast
// both clocks run (without options the program follows the real clocks), a
// train chosen at the opening and a file that the trace of handler runs goes to.
struct Options {
    std::optional<QTime> clockStart;
    int rate = 1;
    std::optional<MenuId> train;
    std::optional<QString> traceFile;
    language::Language language = language::Language::Japanese;
    bool languageGiven = false;  // else the language comes from the settings or the desktop
    bool noSettings = false;     // the design's settings, and no settings file written
};

struct ShowHelp {
    QString text;
};

struct ShowVersion {
    QString text;
};

struct OptionError {
    QString message;
};

using ParsedOptions = std::variant<Options, ShowHelp, ShowVersion, OptionError>;

inline constexpr int kMaxRate = 600;

// Parses the arguments, the program's name first.
ParsedOptions parseOptions(const QStringList& arguments);

}  // namespace orvenna::desktop
