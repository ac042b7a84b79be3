// Feeds arbitrary arguments, separated by NUL bytes, to the command lines of
// the simulator and of the windows, and the same bytes as a page's address
// parameters to the windows' options.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "options/query_arguments.h"
#include "options/window_options.h"
#include "sim/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvenna;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    try {
        sim::parseCommandLine(args);
    } catch (const sim::UsageError&) {
    }
    options::parseWindowCommandLine(args);
    options::parseWindowCommandLine(options::queryArguments({reinterpret_cast<const char*>(data), size}));
    return 0;
}
