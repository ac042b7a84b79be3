/*
 * Turns the program's arguments into a checked CommandLine and builds the help text from the same
 * table of options. Each option carries a callback that writes through a reference into a Given,
 * so reading the arguments fills it piece by piece. parseCommandLine then looks at the whole: it
 * refuses combinations that do not belong together, picks the mode and works out how long a run
 * lasts. Bad values come back as complaints and, like bad combinations, stop the program with
 * UsageError.
 */
#include "sim/command_line.h"

#include <charconv>

#include "journey/trains.h"
#include "options/common_options.h"
#include "sim/scenario.h"
#include "sim/stopping.h"

namespace orvenna::sim {

namespace {

// What the options give, before they are checked against each other.
struct Given {
    // Its mode starts as Run, so arguments that name no other mode end up as a run.
    CommandLine cl;
    std::optional<TimeOfDay> start, until;
    std::optional<std::int64_t> duration;
    bool dump = false;
    bool timetable = false;
    bool runOption = false;  // any option of a run
};

// The callback keeps a reference to into and a view of name, so both must outlive the option. A
// text that does not parse leaves into empty and returns a complaint.
options::Option timeOption(std::string_view name, std::string help, std::optional<TimeOfDay>& into)
{
    return {name, "HH:MM:SS", std::move(help), [name, &into](std::string_view text) {
                into = parseTimeOfDay(text);
                if (!into)
                    return options::Complaint(options::badValue(name, "a time HH:MM:SS", text));
                return options::Complaint{};
            }};
}

// Marks the option as one of a run, which --dump-board and --timetable take none of.
options::Option ofARun(options::Option option, bool& runOption)
{
    // The old callback moves into the new one, which sets the flag and passes the value on.
    option.take = [take = std::move(option.take), &runOption](std::string_view value) {
        runOption = true;
        return take(value);
    };
    return option;
}

// The callbacks hold references into g, which must stay alive and in place until the arguments are
// parsed.
std::vector<options::Option> simulatorOptions(Given& g)
{
    using options::Option;
    RunOptions& run = g.cl.run;
    return {
        options::flagOption("--dump-board", "print the control catalogue and the initial board as JSON", g.dump),
        {"--timetable", options::trainValueName(), "print that train's stops as JSON",
         [&g](std::string_view number) {
             std::optional<MenuId> command;
             if (options::Complaint complaint = options::trainValue("--timetable", number, command))
                 return complaint;
             // The shared reader gives the train's menu command, but a timetable is asked for by
             // TrainId, so the matching train is looked up.
             for (const journey::Train& t : journey::trains())
                 if (t.command == *command)
                     g.cl.timetableOf = t.id;
             g.timetable = true;
             return options::Complaint{};
         }},
        ofARun(timeOption("--start", "open the window with the local clock at that time (or HH:MM:SS.mmm)", g.start),
               g.runOption),
        ofARun(timeOption("--until", "run until the clock reads that time (earlier: the next day)", g.until),
               g.runOption),
        ofARun({"--for", "DURATION", "run that long: a number with s, m, h or d, e.g. 90s, 4h, 1d",
                [&g](std::string_view text) {
                    g.duration = parseDuration(text);
                    if (!g.duration)
                        return options::Complaint(options::badValue("--for", "a duration such as 90s, 4h or 1d", text));
                    return options::Complaint{};
                }},
               g.runOption),
        ofARun(options::trainOption(run.train), g.runOption),
        ofARun({"--scenario", "FILE", "act as the file's lines say",
                [&run](std::string_view file) {
                    run.scenarioFile = std::string(file);
                    return options::Complaint{};
                }},
               g.runOption),
        ofARun({"--seed", "N", "seed the random source (1 if left out)",
                [&run](std::string_view text) {
                    // from_chars takes no minus sign for an unsigned type and reports overflow,
                    // and end shows leftovers: -1, 4294967296 and 12x are all refused.
                    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), run.seed);
                    if (text.empty() || error != std::errc() || end != text.data() + text.size())
                        return options::Complaint(options::badValue("--seed", "a whole number from 0 to 4294967295", text));
                    return options::Complaint{};
                }},
               g.runOption),
        ofARun(options::traceOption(run.traceFile), g.runOption),
        options::languageOption(run.language),
    };
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    Given g;
    const options::ParsedArguments parsed = options::parseArguments(simulatorOptions(g), args);
    if (parsed.complaint)
        stopWith(UsageError(*parsed.complaint));
    // Help and version return before the checks below, so neither needs --start.
    switch (parsed.request) {
    case options::Request::Help: g.cl.mode = CommandLine::Mode::Help; return g.cl;
    case options::Request::Version: g.cl.mode = CommandLine::Mode::Version; return g.cl;
    case options::Request::Run: break;
    }
    // Checked first, so --dump-board with --timetable is refused here and the next branch need
    // only look for run options.
    if (g.dump) {
        if (g.timetable || g.runOption)
            stopWith(UsageError("--dump-board takes no other argument but --lang"));
        g.cl.mode = CommandLine::Mode::DumpBoard;
        return g.cl;
    }
    if (g.timetable) {
        if (g.runOption)
            stopWith(UsageError("--timetable takes no other argument but --lang"));
        g.cl.mode = CommandLine::Mode::Timetable;
        return g.cl;
    }
    if (!g.start)
        stopWith(UsageError("--start is required"));
    // Equal means that both or neither were given.
    if (g.until.has_value() == g.duration.has_value())
        stopWith(UsageError("give exactly one of --until and --for"));
    RunOptions& run = g.cl.run;
    run.start = *g.start;
    if (g.until) {
        // An end earlier than the start falls on the next day: 23:00:00 to 01:00:00 gives
        // -79,200,000 ms, and adding a day makes 7,200,000, two hours. Equal times give a run of 0
        // ms.
        const std::int64_t d = g.until->ms - g.start->ms;
        run.durationMs = d < 0 ? d + kDayMs : d;
    } else {
        run.durationMs = *g.duration;
    }
    return g.cl;
}

std::string simulatorHelp()
{
    // The option table needs somewhere to write, but no arguments are parsed here, so this Given
    // stays as it is.
    Given unused;
    const std::string program(kSimulatorProgram);
    const std::string trains = options::trainValueName();
    // Begins with a space, which is why the last usage line is indented by one space less than the
    // line above it.
    const std::string languages = " [--lang " + options::languageOption(unused.cl.run.language).valueName + "]\n";
    return options::helpText("usage: " + program + " --dump-board" + languages +
                                 "       " + program + " --timetable " + trains + languages +
                                 "       " + program + " --start HH:MM:SS (--until HH:MM:SS | --for DURATION)\n"
                                 "                   [--train " + trains + "] [--scenario FILE] [--seed N] [--trace FILE]\n"
                                 "                  " + languages,
                             simulatorOptions(unused));
}

}  // namespace orvenna::sim
