#include "sim/checked_output.h"

#include <cerrno>

#include "options/lost_output.h"
#include "sim/stopping.h"

namespace orvenna::sim {

OutputError lostOutput(const std::string& name, int error)
{
    return OutputError(options::lostOutputMessage(name, error));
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
