#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace orvenna::support {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the simulator with the arguments and returns its exit status and output.
inline Result runSimulator(const std::string& args)
{
    const auto dir = std::filesystem::temp_directory_path();
    const std::string errFile = (dir / ("orvenna-sim-err-" + std::to_string(::getpid()))).string();
    const std::string command = std::string(ORVENNA_SIM) + " " + args + " 2>" + errFile;
    Result r{};
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.out.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace orvenna::support
