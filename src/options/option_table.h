#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna::options {

// What is wrong with an argument, said for the user: "--rate takes …, not 'fast'".
// None when the argument was taken. (Errors are values here: the core also runs
// where the C++ runtime has no exceptions.)
using Complaint = std::optional<std::string>;

// One option of a command line, or one parameter of a page's address.
struct Option {
    std::string_view name;       // "--clock"
    std::string valueName;       // "HH:MM[:SS]"; empty for an option that takes no value
    std::string help;            // what it does, for --help
    // Checks the value and keeps it; else says what is wrong with it.
    std::function<Complaint(std::string_view value)> take;
};

// An option that takes no value and sets `into` when given.
Option flagOption(std::string_view name, std::string help, bool& into);

enum class Request { Run, Help, Version };

struct ParsedArguments {
    Request request = Request::Run;
    Complaint complaint;  // the first argument that could not be taken: bad usage
};

// Hands each option's value to it, in order: "--clock 07:05" and "--clock=07:05"
// are the same, and a later value of an option replaces an earlier one.
// "--help" (-h) and "--version" (-v) end the parse where they stand; so does
// the first argument that cannot be taken.
ParsedArguments parseArguments(std::span<const Option> options, const std::vector<std::string>& arguments);

// "[--clock HH:MM[:SS]] [--rate N] …", for a usage line.
std::string synopsis(std::span<const Option> options);
// The usage lines, then each option with its help, --help and --version last.
std::string helpText(std::string_view usage, std::span<const Option> options);

// "--rate takes a whole number from 1 to 600, not 'fast'", the value shown escaped and shortened.
std::string badValue(std::string_view option, std::string_view wanted, std::string_view value);

// What a program says on stderr about bad usage before it ends with kBadUsage.
std::string usageMessage(std::string_view program, std::string_view what);

}  // namespace orvenna::options
