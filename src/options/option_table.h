#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna::options {

// Arguments a program cannot run with; what() says what is wrong with which word.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One option of a command line, or one parameter of a page's address.
struct Option {
    std::string_view name;       // "--clock"
    std::string valueName;       // "HH:MM[:SS]"; empty for an option that takes no value
    std::string help;            // what it does, for --help
    // Checks the value and keeps it; throws UsageError for one it does not take.
    std::function<void(std::string_view value)> take;
};

// An option that takes no value and sets `into` when given.
Option flagOption(std::string_view name, std::string help, bool& into);

enum class Request { Run, Help, Version };

// Hands each option's value to it, in order: "--clock 07:05" and "--clock=07:05"
// are the same, and a later value of an option replaces an earlier one.
// "--help" (-h) and "--version" (-v) end the parse where they stand.
Request parseArguments(std::span<const Option> options, const std::vector<std::string>& arguments);

// "[--clock HH:MM[:SS]] [--rate N] …", for a usage line.
std::string synopsis(std::span<const Option> options);
// The usage lines, then each option with its help, --help and --version last.
std::string helpText(std::string_view usage, std::span<const Option> options);

// "--rate takes a whole number from 1 to 600, not 'fast'", the value shown escaped and shortened.
UsageError badValue(std::string_view option, std::string_view wanted, std::string_view value);

// What a program says on stderr about bad usage before it ends with kBadUsage.
std::string usageMessage(std::string_view program, std::string_view what);

}  // namespace orvenna::options
