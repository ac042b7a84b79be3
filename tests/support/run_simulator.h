/*
 * Builds a shell command for the simulator, reads its standard output through a pipe and its error
 * output through a temporary file, and returns both with the exit status. The other helpers write
 * a scenario file for such a run and split its trace into JSON values.
 */
#pragma once

// Running the simulator as a child process through the shell, as a user would.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace orvenna::support {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the simulator with the arguments (shell words, redirections allowed) and
// returns its exit status and output.
inline Result runSimulator(const std::string& args, const std::string& prefix = "")
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string errFile = (dir / ("orvenna-sim-err-" + std::to_string(::getpid()))).string();
    // The prefix is joined on without a space, so it has to bring its own.
    const std::string command = prefix + std::string(ORVENNA_SIM) + " " + args + " 2>" + errFile;
    Result r{};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.out.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The error file is read only after pclose has waited for the command to end, when its text is
    // complete.
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(errFile);
    return r;
}

inline std::string scenarioFile(const std::string& name, const std::string& text)
{
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".scenario");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

inline std::vector<nlohmann::json> traceLines(const std::string& out)
{
    // A blank line would make the parser throw; the newline after the last line yields no extra
    // one.
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace orvenna::support
