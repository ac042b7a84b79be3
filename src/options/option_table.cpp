/*
 * Parses arguments against a table of options and builds help and messages from the same table.
 * parseArguments finds the option for a word, settles where its value comes from and calls its
 * take, which checks and stores it. A flag's take holds a reference to its variable, so that
 * variable must outlive the table. An empty valueName marks an option without a value, for the
 * parser and the help alike.
 */
#include "options/option_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "options/shown_input.h"

namespace orvenna::options {

namespace {

// The pointer leads into the caller's table and is good as long as that is; of two options with
// one name the first wins.
const Option* find(std::span<const Option> options, std::string_view name)
{
    const auto named = std::ranges::find(options, name, &Option::name);
    return named == options.end() ? nullptr : &*named;
}

std::string withValue(const Option& option)
{
    std::string text(option.name);
    if (!option.valueName.empty())
        text.append(" ").append(option.valueName);
    return text;
}

}  // namespace

Option flagOption(std::string_view name, std::string help, bool& into)
{
    return {name, "", std::move(help), [&into](std::string_view) {
                into = true;
                return Complaint{};
            }};
}

ParsedArguments parseArguments(std::span<const Option> options, const std::vector<std::string>& arguments)
{
    const auto refused = [](std::string complaint) { return ParsedArguments{Request::Run, std::move(complaint)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        if (word == "--help" || word == "-h")
            return {Request::Help, {}};
        if (word == "--version" || word == "-v")
            return {Request::Version, {}};
        std::string_view name = word;
        std::optional<std::string_view> value;
        // Split at the first "=", so the value may hold more of them: "--trace=a=b" gives "a=b".
        if (const std::size_t equals = word.find('='); word.starts_with("--") && equals != std::string_view::npos) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
        }
        const Option* option = find(options, name);
        if (option == nullptr)
            return refused("unknown argument " + shownInput(word));
        if (option->valueName.empty()) {
            if (value)
                return refused(std::string(name) + " takes no value");
        } else if (!value) {
            if (i + 1 == arguments.size())
                return refused(std::string(name) + " needs a value");
            // The next word is the value whatever it looks like: "--seed --help" hands "--help" to
            // the seed and asks for no help.
            value = arguments[++i];
        }
        // Values taken before a refusal stay in their variables. "--seed=" comes here with an
        // empty text, which is a value and uses up no further word.
        if (Complaint complaint = option->take(value.value_or(std::string_view{})))
            return refused(std::move(*complaint));
    }
    return {};
}

std::string synopsis(std::span<const Option> options)
{
    std::string text;
    for (const Option& option : options)
        text.append(text.empty() ? "[" : " [").append(withValue(option)).append("]");
    return text;
}

std::string helpText(std::string_view usage, std::span<const Option> options)
{
    std::vector<std::pair<std::string, std::string_view>> lines;
    for (const Option& option : options)
        lines.emplace_back(withValue(option), option.help);
    lines.emplace_back("--help, -h", "show this help and exit");
    lines.emplace_back("--version, -v", "show the version and exit");
    std::size_t widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.first.size());
    std::string text(usage);
    // Pads each name to the widest plus two: beside "--version, -v" (13), "--help, -h" (10) gets 5
    // spaces.
    for (const auto& [name, help] : lines)
        text.append("  ").append(name).append(widest + 2 - name.size(), ' ').append(help).append("\n");
    return text;
}

std::string badValue(std::string_view option, std::string_view wanted, std::string_view value)
{
    return std::string(option) + " takes " + std::string(wanted) + ", not " + shownInput(value);
}

std::string usageMessage(std::string_view program, std::string_view what)
{
    const std::string name(program);
    return name + ": " + std::string(what) + "\nTry '" + name + " --help'.\n";
}

}  // namespace orvenna::options
