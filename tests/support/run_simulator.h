#pragma once

// Running the simulator as a child process through the shell, as a user would.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>  // getpid, which tests use to name their temporary files

#include "child_process.h"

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
    const std::filesystem::path errFile = test::uniqueTempPath("orvenna-sim-err");
    const test::ProgramRun run =
        test::runCommand(prefix + test::shellQuoted(ORVENNA_SIM) + " " + args + " 2>" + test::shellQuoted(errFile));
    Result r{run.status, run.out, {}};
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    in.close();
    std::filesystem::remove(errFile);
    return r;
}

inline std::string scenarioFile(const std::string& name, const std::string& text)
{
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".scenario");
    std::ofstream(path, std::ios::binary) << text;
    // With forward slashes, so that messages show the name as given on every system.
    return path.generic_string();
}

inline std::vector<nlohmann::json> traceLines(const std::string& out)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace orvenna::support
