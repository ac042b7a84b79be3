#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>  // getpid, which tests use to name their temporary files

#include "child_process.h"

namespace orvenna::support {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the simulator with the arguments and returns its exit status and output.
inline Result runSimulator(const std::string& args)
{
    const std::filesystem::path errFile = test::uniqueTempPath("orvenna-sim-err");
    const test::ProgramRun run =
        test::runCommand(test::shellQuoted(ORVENNA_SIM) + " " + args + " 2>" + test::shellQuoted(errFile));
    Result r{run.status, run.out, {}};
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    in.close();
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace orvenna::support
