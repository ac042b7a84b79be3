/*
 * Collects the arguments after the program's name as strings, from the system's command line on
 * Windows and from main's argv elsewhere.
 */
#include "options/program_arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "options/utf16_text.h"
#endif

namespace orvenna::options {

#ifdef _WIN32
std::vector<std::string> programArguments(int, char**)
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8FromUtf16(reinterpret_cast<const char16_t*>(words[i])));
    // The pointers and their strings are one block, so one free is enough, after the copies are
    // made.
    LocalFree(words);
    return arguments;
}
#else
std::vector<std::string> programArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

}  // namespace orvenna::options
