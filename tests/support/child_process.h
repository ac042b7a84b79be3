#pragma once

#include <filesystem>
#include <string>

namespace orvenna::test {

struct ProgramRun {
    int status;  // the exit status, or -1 when the program did not exit normally
    std::string out;  // standard output, byte for byte
};

// Runs a command line through the system's shell and collects its standard output.
ProgramRun runCommand(const std::string& commandLine);

// A path quoted for the system's shell.
std::string shellQuoted(const std::filesystem::path& path);

// A name for a temporary file that no other running test process uses.
std::filesystem::path uniqueTempPath(const std::string& stem);

}  // namespace orvenna::test
