#include "child_process.h"

#include <array>
#include <cstdio>
#include <random>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace orvenna::test {

namespace {

#ifdef _WIN32
// cmd.exe /c drops the first and the last quote of a line that starts with one,
// so the whole line goes in one more pair of quotes.
std::string forShell(const std::string& commandLine) { return '"' + commandLine + '"'; }
FILE* openPipe(const std::string& commandLine) { return _popen(forShell(commandLine).c_str(), "rb"); }
int closePipe(FILE* pipe) { return _pclose(pipe); }
#else
FILE* openPipe(const std::string& commandLine) { return popen(commandLine.c_str(), "r"); }
int closePipe(FILE* pipe)
{
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

}  // namespace

ProgramRun runCommand(const std::string& commandLine)
{
    ProgramRun run{-1, {}};
    FILE* pipe = openPipe(commandLine);
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    run.status = closePipe(pipe);
    return run;
}

std::string shellQuoted(const std::filesystem::path& path)
{
#ifdef _WIN32
    return '"' + path.string() + '"';
#else
    return "'" + path.string() + "'";
#endif
}

std::filesystem::path uniqueTempPath(const std::string& stem)
{
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(std::random_device{}()));
}

}  // namespace orvenna::test
