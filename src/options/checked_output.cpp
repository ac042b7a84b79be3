#include "options/checked_output.h"

#include <cerrno>
#include <system_error>

namespace orvenna {

OutputError lostOutput(std::string_view name, int error)
{
    const std::string reason = error != 0 ? std::generic_category().message(error) : "write failed";
    return OutputError("cannot write " + std::string(name) + ": " + reason);
}

// Streams keep no error code: errno still holds the one of the write that failed.
void checkWritten(std::ostream& out, std::string_view name)
{
    if (!out)
        throw lostOutput(name, errno);
    errno = 0;
    if (!out.flush())
        throw lostOutput(name, errno);
}

void printChecked(std::FILE* stream, std::string_view text, std::string_view name)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0)
        throw lostOutput(name, errno);
}

}  // namespace orvenna
