/*
 * Builds the command-line options for the clock, its rate, the train, the trace file and the
 * language. Each option carries a function that checks the given text, stores the result through a
 * captured reference and returns a complaint, empty on success. The variables passed in must
 * therefore outlive the options. The trains and languages named in help and complaints come from
 * the program's own tables, so they follow a change there.
 */
#include "options/common_options.h"

#include "journey/train_command.h"
#include "journey/trains.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna::options {

namespace {

// The items joined as in "405, 413 or 414", or with `separator` alone.
template <class Range, class Word>
std::string listed(const Range& items, Word word, std::string_view separator, std::string_view last)
{
    std::string text;
    const std::size_t count = std::size(items);
    std::size_t i = 0;
    for (const auto& item : items) {
        // For three items, i = 1 adds `separator` and i = 2 adds `last`; two items get `last`
        // alone, and a single item gets neither.
        if (i > 0)
            text += i + 1 == count ? last : separator;
        text += word(item);
        ++i;
    }
    return text;
}

std::string_view numberOf(const journey::Train& train)
{
    return journey::trainNumber(train.command);
}

// A number of `least` to `most` ASCII digits.
std::optional<int> digits(std::string_view text, std::size_t least, std::size_t most)
{
    // The length limit also bounds the value, at most 99 for two digits, and a `least` of 1
    // refuses empty text.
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
std::optional<platform::LocalTime> clockTime(std::string_view text)
{
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = text.find(':', first + 1);
    const std::optional<int> hour = digits(text.substr(0, first), 1, 2);
    // Without a second colon the count wraps to a huge number, which substr cuts to the rest of
    // the text: "7:05" gives hour 7, minute 5 and, below, second 0. In "1:02:03:04" the seconds
    // part is "03:04", which is too long to pass.
    const std::optional<int> minute = digits(text.substr(first + 1, second - first - 1), 2, 2);
    const std::optional<int> seconds =
        second == std::string_view::npos ? 0 : digits(text.substr(second + 1), 2, 2);
    if (!hour || !minute || !seconds || *hour > 23 || *minute > 59 || *seconds > 59)
        return std::nullopt;
    return platform::LocalTime{*hour, *minute, *seconds, 0};
}

}  // namespace

std::string trainValueName()
{
    return listed(journey::trains(), numberOf, "|", "|");
}

Complaint trainValue(std::string_view option, std::string_view number, std::optional<MenuId>& into)
{
    // A number that no train has also empties `into`, so an earlier choice does not survive a bad
    // value.
    into = journey::trainCommand(number);
    if (!into)
        return badValue(option, listed(journey::trains(), numberOf, ", ", " or "), number);
    return std::nullopt;
}

Option clockOption(std::optional<platform::LocalTime>& into)
{
    return {"--clock", "HH:MM[:SS]", "start the local clock at that time (24-hour) instead of the system time",
            [&into](std::string_view text) {
                into = clockTime(text);
                if (!into)
                    return Complaint(badValue("--clock", "a time HH:MM or HH:MM:SS from 00:00 to 23:59:59", text));
                return Complaint{};
            }};
}

Option rateOption(int& into)
{
    const std::string highest = std::to_string(WallClockDriver::kHighestRate);
    return {"--rate", "N", "run the clocks N times faster (1 to " + highest + ")",
            [&into, highest](std::string_view text) {
                // Text with more digits than the highest rate is refused whatever its value, so
                // leading zeros use up length. A refused rate leaves `into` as it was.
                const std::optional<int> rate = digits(text, 1, highest.size());
                if (!rate || *rate < 1 || *rate > WallClockDriver::kHighestRate)
                    return Complaint(badValue("--rate", "a whole number from 1 to " + highest, text));
                into = *rate;
                return Complaint{};
            }};
}

Option trainOption(std::optional<MenuId>& into)
{
    return {"--train", trainValueName(), "choose that train at the start, as its menu command would",
            [&into](std::string_view number) { return trainValue("--train", number, into); }};
}

Option traceOption(std::optional<std::string>& into)
{
    return {"--trace", "FILE", "write every handler run to FILE as a JSON line, as it ends",
            [&into](std::string_view file) {
                into = std::string(file);
                return Complaint{};
            }};
}

Option languageOption(language::Language& into)
{
    // The function below keeps its own copy for the complaint, since this local is gone by the
    // time a code is taken; parseLanguage decides by itself whether the code is offered.
    const std::vector<language::Language> offered = language::offeredLanguages();
    return {"--lang", listed(offered, language::languageCode, "|", "|"), "show every text in that language, Japanese (ja) by default",
            [&into, offered](std::string_view code) {
                const std::optional<language::Language> language = language::parseLanguage(code);
                if (!language)
                    return Complaint(badValue("--lang", listed(offered, language::languageCode, ", ", " or "), code));
                into = *language;
                return Complaint{};
            }};
}

Option givenLanguageOption(language::Language& into, bool& given, std::string help)
{
    Option option = languageOption(into);
    option.help = std::move(help);
    // The capture copies the old function before option.take is replaced, so the wrapper does not
    // call itself. Once a code has been accepted, `given` stays true even if a later one is
    // refused.
    option.take = [take = option.take, &given](std::string_view code) {
        Complaint complaint = take(code);
        given = given || !complaint;
        return complaint;
    };
    return option;
}

}  // namespace orvenna::options
