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
        languageOption(into.language),
    };
}

}  // namespace

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& arguments)
{
    WindowCommandLine parsed;
    ParsedArguments given = parseArguments(windowOptions(parsed.options), arguments);
    parsed.request = given.request;
    parsed.complaint = std::move(given.complaint);
    return parsed;
}

std::string windowHelp()
{
    WindowOptions unused;
    const std::vector<Option> options = windowOptions(unused);
    return helpText("usage: " + std::string(kWindowProgram) + " " + synopsis(options) +
                        "\nRide along on a Kodama train between Tokyo and Shin-Osaka.\n",
                    options);
}

std::string windowVersion()
{
    return std::string(kWindowProgram) + " " + kProgramVersion + "\n";
}

}  // namespace orvenna::options
