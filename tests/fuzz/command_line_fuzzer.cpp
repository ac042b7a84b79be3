// Feeds arbitrary arguments, separated by NUL bytes, to the command-line parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvenna::sim;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0')
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    try {
        parseCommandLine(args);
    } catch (const UsageError&) {
    }
    return 0;
}
