#pragma once

#include <string>
#include <vector>

namespace orvenna::options {

// The arguments that follow the program's name, as the user gave them: main's
// own bytes on Linux; on Windows the UTF-16 command line (see utf16_text.h),
// not the narrow argv of the ANSI code page, which loses what it cannot show.
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace orvenna::options
