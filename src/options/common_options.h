#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "values/control_ids.h"
#include "language/language.h"
#include "options/option_table.h"
#include "platform/local_clock.h"

namespace orvenna::options {

// The options that more than one program takes, each with its value's rule and
// its help. Each keeps the value it takes in the variable it is given.
Option clockOption(std::optional<platform::LocalTime>& into);
Option rateOption(int& into);
Option trainOption(std::optional<MenuId>& into);
Option traceOption(std::optional<std::string>& into);
Option languageOption(language::Language& into);
// The language as a window or the page takes it: `given` tells whether it was
// given, else the language comes from the settings or the desktop.
Option givenLanguageOption(language::Language& into, bool& given, std::string help);

// The trains' numbers as an option's value: "405|413|414|425|435".
std::string trainValueName();
// Keeps the menu command of the train numbered `number`; else says so for `option`.
Complaint trainValue(std::string_view option, std::string_view number, std::optional<MenuId>& into);

}  // namespace orvenna::options
