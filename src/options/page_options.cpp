/*
 * Turns the query of a page's address into PageOptions by way of the command-line parser.
 * queryArguments rewrites the parameters as arguments, and parseArguments hands their values to
 * the table of pageOptions, whose entries write into the result. pageHelp prints that same table,
 * so an option added there is both parsed and explained.
 */
#include "options/page_options.h"

#include <charconv>
#include <vector>

#include "options/common_options.h"
#include "options/query_arguments.h"
#include "options/window_options.h"
#include "program_version.h"

namespace orvenna::options {

namespace {

Option seedOption(std::optional<std::uint32_t>& into)
{
    return {"--seed", "N", "start the random numbers from N (0 to 4294967295) instead of a random seed",
            [&into](std::string_view text) {
                std::uint32_t seed = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
                // For an unsigned number from_chars takes no sign and no leading space. "12x" is
                // refused because the end is not reached, 4294967296 because it is out of range.
                if (text.empty() || error != std::errc() || end != text.data() + text.size())
                    return Complaint(badValue("--seed", "a whole number from 0 to 4294967295", text));
                into = seed;
                return Complaint{};
            }};
}

std::vector<Option> pageOptions(PageOptions& into)
{
    return {
        clockOption(into.clockStart),
        rateOption(into.rate),
        trainOption(into.train),
        givenLanguageOption(into.language, into.languageGiven,
                            "show every text in that language; without it, the language chosen last, else the browser's"),
        seedOption(into.seed),
        flagOption("--virtual", "let the clocks move only when a test moves them", into.virtualClock),
        flagOption("--trace", "keep every handler run for a test to read", into.traced),
    };
}

}  // namespace

PageQuery parsePageQuery(std::string_view query)
{
    PageQuery parsed;
    // The table refers to parsed.options and is gone after this call, while parsed lives on with
    // the values.
    const ParsedArguments given = parseArguments(pageOptions(parsed.options), queryArguments(query));
    parsed.request = given.request;
    parsed.complaint = given.complaint;
    return parsed;
}

std::string pageHelp()
{
    // The options need variables to bind to, though the help calls no take.
    PageOptions unused;
    const std::vector<Option> options = pageOptions(unused);
    return helpText("The page takes the options of the window as parameters of its address,\n"
                    "as in ?clock=07:05&rate=60&train=405&lang=en:\n",
                    options);
}

std::string pageVersion()
{
    return std::string(kWindowProgram) + " " + kProgramVersion + "\n";
}

}  // namespace orvenna::options
