#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvenna::options {

// The parameters of a page's address as command-line arguments, so that a page
// takes the options of the windows with their rules and messages:
// "clock=07:05&train=405" gives "--clock=07:05" and "--train=405", a parameter
// without a value ("help") gives "--help". Percent escapes and "+" for a space
// are decoded; a leading "?" is skipped.
std::vector<std::string> queryArguments(std::string_view query);

}  // namespace orvenna::options
