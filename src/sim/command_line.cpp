#include "sim/command_line.h"

#include <charconv>

#include "journey/train_command.h"
#include "journey/trains.h"
#include "sim/scenario.h"
#include "sim/shown_input.h"
#include "sim/stopping.h"

namespace orvenna::sim {

const std::string& usage()
{
    static const std::string text =
        "usage: orvenna-sim --dump-board\n"
        "       orvenna-sim --timetable 405|413|414|425|435\n"
        "       orvenna-sim --help | --version\n"
        "       orvenna-sim --start HH:MM:SS (--until HH:MM:SS | --for DURATION)\n"
        "                   [--train 405|413|414|425|435] [--scenario FILE] [--seed N] [--trace FILE]\n"
        "--lang " + std::string(language::languageCodeChoices()) +
        " (with any of them) shows the texts in that language, Japanese (ja) by default.\n"
        "DURATION is a number with s, m, h or d, e.g. 90s, 4h, 1d.\n";
    return text;
}

namespace {
// A train by its number.
const journey::Train& trainArgument(const std::string& option, const std::string& number)
{
    if (const std::optional<MenuId> command = journey::trainCommand(number))
        for (const journey::Train& t : journey::trains())
            if (t.command == *command)
                return t;
    stopWith(UsageError(option + " takes 405, 413, 414, 425 or 435, not " + shownInput(number)));
}

TimeOfDay timeArgument(const std::string& option, const std::string& value)
{
    auto time = parseTimeOfDay(value);
    if (!time)
        stopWith(UsageError(option + " takes a time HH:MM:SS, not " + shownInput(value)));
    return *time;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::optional<TimeOfDay> start, until;
    std::optional<std::int64_t> duration;
    bool dump = false;
    bool languageGiven = false;
    bool timetable = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                stopWith(UsageError(a + " needs a value"));
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Mode::Help;
            return cl;
        } else if (a == "--version") {
            cl.mode = CommandLine::Mode::Version;
            return cl;
        } else if (a == "--dump-board") {
            dump = true;
        } else if (a == "--start") {
            start = timeArgument(a, value());
        } else if (a == "--until") {
            until = timeArgument(a, value());
        } else if (a == "--for") {
            const std::string& v = value();
            duration = parseDuration(v);
            if (!duration)
                stopWith(UsageError("--for takes a duration such as 90s, 4h or 1d, not " + shownInput(v)));
        } else if (a == "--train") {
            cl.run.train = trainArgument(a, value()).command;
        } else if (a == "--timetable") {
            cl.timetableOf = trainArgument(a, value()).id;
            timetable = true;
        } else if (a == "--scenario") {
            cl.run.scenarioFile = value();
        } else if (a == "--seed") {
            const std::string& v = value();
            std::uint32_t seed = 0;
            auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (v.empty() || error != std::errc() || end != v.data() + v.size())
                stopWith(UsageError("--seed takes a whole number from 0 to 4294967295, not " + shownInput(v)));
            cl.run.seed = seed;
        } else if (a == "--lang") {
            const std::string& v = value();
            const auto language = language::parseLanguage(v);
            if (!language)
                stopWith(UsageError("--lang takes " + std::string(language::languageCodeChoices()) + ", not '" + v + "'"));
            cl.run.language = *language;
            languageGiven = true;
        } else if (a == "--trace") {
            cl.run.traceFile = value();
        } else {
            stopWith(UsageError("unknown argument " + shownInput(a)));
        }
    }
    if (dump) {
        if (args.size() != (languageGiven ? 3u : 1u))
            stopWith(UsageError("--dump-board takes no other argument but --lang"));
        cl.mode = CommandLine::Mode::DumpBoard;
        return cl;
    }
    if (timetable) {
        if (args.size() != (languageGiven ? 4u : 2u))
            stopWith(UsageError("--timetable takes no other argument but --lang"));
        cl.mode = CommandLine::Mode::Timetable;
        return cl;
    }
    if (!start)
        stopWith(UsageError("--start is required"));
    if (until.has_value() == duration.has_value())
        stopWith(UsageError("give exactly one of --until and --for"));
    cl.run.start = *start;
    if (until) {
        std::int64_t d = until->ms - start->ms;
        cl.run.durationMs = d < 0 ? d + kDayMs : d;
    } else {
        cl.run.durationMs = *duration;
    }
    return cl;
}

}  // namespace orvenna::sim
