/*
 * Writes text to a C stream and flushes it at once, so that an error still waiting in the buffer
 * is reported too.
 */
#include "options/lost_output.h"

#include <cerrno>
#include <system_error>

namespace orvenna::options {

std::string lostOutputMessage(std::string_view name, int error)
{
    const std::string reason = error != 0 ? std::generic_category().message(error) : "write failed";
    return "cannot write " + std::string(name) + ": " + reason;
}

std::optional<std::string> printed(std::FILE* stream, std::string_view text, std::string_view name)
{
    // Cleared first, so that a failure that sets no errno reads as "write failed", not as an older
    // error.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0)
        return lostOutputMessage(name, errno);
    return std::nullopt;
}

}  // namespace orvenna::options
