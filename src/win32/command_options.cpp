/*
 * Turns the program's arguments into options, a request for the version or help text, or an error
 * message. Arguments are read left to right, and the first error or request for version or help
 * ends the reading, so whatever follows it goes unexamined. An option given twice keeps its last
 * value. The helpers yield an empty optional for malformed text, and the parser words the message.
 */
#include "win32/command_options.h"

#include <string_view>

#include "journey/train_command.h"

namespace orvenna::win32 {

namespace {

// A number of `least` to `most` ASCII digits.
std::optional<int> digits(std::string_view text, std::size_t least, std::size_t most)
{
    // The length limit also keeps the sum below within an int: callers ask for at most three
    // digits, so 999 is the largest result.
    if (text.size() < least || text.size() > most)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// H:MM, HH:MM, H:MM:SS or HH:MM:SS.
std::optional<platform::LocalTime> parseClock(std::string_view text)
{
    std::vector<std::string_view> parts;
    // A trailing colon leaves an empty last part: "8:05:" splits into "8", "05" and "", which the
    // digit count for seconds then rejects.
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const std::optional<int> hour = digits(parts[0], 1, 2);
    const std::optional<int> minute = digits(parts[1], 2, 2);
    // Missing seconds count as 0, while seconds that are present but malformed stay empty and fail
    // the check below.
    const std::optional<int> second = parts.size() == 3 ? digits(parts[2], 2, 2) : 0;
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return platform::LocalTime{*hour, *minute, *second, 0};
}

std::optional<int> parseRate(std::string_view text)
{
    const std::optional<int> rate = digits(text, 1, 3);
    if (!rate || *rate < 1 || *rate > kMaxRate)
        return std::nullopt;
    return rate;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        std::optional<std::string_view> value;
        // Only names starting with "--" are split, at the first '=', so a value may itself contain
        // '='. "--clock=8:05" becomes "--clock" and "8:05".
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // With a value attached, as in "--help=x", these fall through to the unknown-argument
        // error.
        if ((name == "--version" || name == "--help" || name == "-h") && !value)
            return name == "--version" ? ParsedOptions{ShowVersion{}} : ParsedOptions{ShowHelp{}};
        if (name == "--no-settings" && !value) {
            options.noSettings = true;
            continue;
        }
        if (name != "--clock" && name != "--rate" && name != "--trace" && name != "--train" && name != "--lang")
            return OptionError{"unknown argument '" + arguments[i] + "'"};
        if (!value) {
            if (i + 1 == arguments.size())
                return OptionError{std::string(name) + " needs a value"};
            // Steps past the value so that the loop doesn't read it as an option. From here
            // arguments[i] may be the value, so messages use `name` or `value`.
            value = arguments[++i];
        }
        if (name == "--trace") {
            options.traceFile = std::string(*value);
        } else if (name == "--train") {
            options.train = journey::trainCommand(*value);
            if (!options.train)
                return OptionError{"--train wants 405, 413, 414, 425 or 435, not '" + std::string(*value) + "'"};
        } else if (name == "--lang") {
            const std::optional<language::Language> language = language::parseLanguage(*value);
            if (!language)
                return OptionError{"--lang wants ja or en, not '" + std::string(*value) + "'"};
            options.language = *language;
            // Tells an explicit choice apart from the default, even when both are the same
            // language.
            options.languageGiven = true;
        } else if (name == "--clock") {
            options.clockStart = parseClock(*value);
            if (!options.clockStart)
                return OptionError{"--clock wants a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not '" +
                                   std::string(*value) + "'"};
        } else {
            const std::optional<int> rate = parseRate(*value);
            if (!rate)
                return OptionError{"--rate wants a whole number from 1 to " + std::to_string(kMaxRate) + ", not '" +
                                   std::string(*value) + "'"};
            options.rate = *rate;
        }
    }
    return options;
}

}  // namespace orvenna::win32
