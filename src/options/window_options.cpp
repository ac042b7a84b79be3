/*
 * Parses a window's command line and writes its help and version text. The table of windowOptions
 * serves both: in a parse its options write into the result, and for the help their names and
 * texts are read, in the table's order.
 */
#include "options/window_options.h"

#include "options/common_options.h"
#include "program_version.h"

namespace orvenna::options {

namespace {

std::vector<Option> windowOptions(WindowOptions& into)
{
    return {
        clockOption(into.clockStart),
        rateOption(into.rate),
        trainOption(into.train),
        traceOption(into.traceFile),
        givenLanguageOption(into.language, into.languageGiven,
                            "show every text in that language; without it, the language chosen last, else the desktop's"),
        flagOption("--no-settings", "run with the design's settings and write no settings file", into.noSettings),
    };
}

}  // namespace

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& arguments)
{
    WindowCommandLine parsed;
    // The options refer to parsed.options, so parsed must exist before the table. A refusal leaves
    // request at Run and keeps the values taken so far, so the caller has to look at complaint
    // before it uses the options.
    ParsedArguments given = parseArguments(windowOptions(parsed.options), arguments);
    parsed.request = given.request;
    parsed.complaint = std::move(given.complaint);
    return parsed;
}

std::string windowHelp()
{
    // Only there for the options to refer to; it must outlive the table below, and its values are
    // not shown.
    WindowOptions unused;
    const std::vector<Option> options = windowOptions(unused);
    return helpText("usage: " + std::string(kWindowProgram) + " " + synopsis(options) +
                        "\nRide along on a Kodama train between Tokyo and Shin-Osaka.\n"
                        "A right click on the board (or the menu key, or Shift+F10) opens the window's own menu:\n"
                        "the ride companion (Ctrl+T), always on top, the language, the design's colours, help.\n"
                        "The settings are kept in $XDG_CONFIG_HOME/orvenna/settings.ini (~/.config without it),\n"
                        "on Windows in %APPDATA%\\Orvenna\\settings.ini.\n",
                    options);
}

std::string windowVersion()
{
    return std::string(kWindowProgram) + " " + kProgramVersion + "\n";
}

}  // namespace orvenna::options
