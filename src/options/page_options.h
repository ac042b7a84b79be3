#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "language/language.h"
#include "options/option_table.h"
#include "platform/local_clock.h"
#include "values/control_ids.h"

namespace orvenna::options {

// What the address of the page may change, as a window's command line does:
// where the local clock starts, how fast the clocks run, a train chosen at the
// opening and the language; and for the page's tests, the random numbers'
// seed, a clock that moves only when the test moves it, and a trace of the
// handler runs kept for the test to read.
struct PageOptions {
    std::optional<platform::LocalTime> clockStart;
    int rate = 1;
    std::optional<MenuId> train;
    language::Language language = language::Language::Japanese;
    bool languageGiven = false;  // else the language comes from the settings or the browser
    std::optional<std::uint32_t> seed;
    bool virtualClock = false;
    bool traced = false;
};

struct PageQuery {
    Request request = Request::Run;
    PageOptions options;
    Complaint complaint;  // a parameter the page cannot take: said, and the board not started
};

// Parses the query of the page's address ("?clock=07:05&rate=60&train=405&lang=en").
PageQuery parsePageQuery(std::string_view query);

// What ?help and ?version show.
std::string pageHelp();
std::string pageVersion();

}  // namespace orvenna::options
