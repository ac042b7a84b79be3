#include "sim/checked_output.h"

#include <cerrno>
#include <system_error>

#include "sim/stopping.h"

namespace orvenna::sim {

OutputError lostOutput(const std::string& name, int error)
{
    const std::string reason = error != 0 ? std::generic_category().message(error) : "write failed";
    return OutputError("cannot write " + name + ": " + reason);
}

// Streams keep no error code: errno still holds the one of the write that failed.
void checkWritten(std::ostream& out, const std::string& name)
{
    if (!out)
        stopWith(lostOutput(name, errno));
    errno = 0;
    if (!out.flush())
        stopWith(lostOutput(name, errno));
}

}  // namespace orvenna::sim
