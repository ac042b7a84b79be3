#include "sim/scenario_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "sim/scenario.h"
#include "options/shown_input.h"

namespace orvenna::sim {

namespace {
std::string kindOf(std::filesystem::file_type type)
{
    using std::filesystem::file_type;
    switch (type) {
    case file_type::directory: return "is a directory";
    case file_type::block:
    case file_type::character: return "is a device";
    case file_type::fifo: return "is a FIFO";
    case file_type::socket: return "is a socket";
    default: return "is not a regular file";
    }
}
}  // namespace

std::string readScenarioFile(const std::string& path)
{
    const auto fail = [&](const std::string& what) { return ScenarioError(shownName(path) + ": " + what); };
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error)
        throw fail(error.message());
    if (status.type() != std::filesystem::file_type::regular)
        throw fail(kindOf(status.type()));
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw fail(error.message());
    if (size > kScenarioFileLimit)
        throw fail("larger than " + std::to_string(kScenarioFileLimit >> 20) + " MiB");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fail(errno != 0 ? std::generic_category().message(errno) : "cannot be opened");
    // Whatever the file grew by since is left unread.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.bad())
        throw fail("cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace orvenna::sim
