#include "sim/checked_output.h"

#include <cerrno>
#include <system_error>

namespace orvenna::sim {

namespace {
// Streams keep no error code: errno still holds the one of the write that failed.
[[noreturn]] void fail(const std::string& name)
{
    const std::string reason = errno != 0 ? std::generic_category().message(errno) : "write failed";
    throw OutputError("cannot write " + name + ": " + reason);
}
}  // namespace

void checkWritten(std::ostream& out, const std::string& name)
{
    if (!out)
        fail(name);
    errno = 0;
    if (!out.flush())
        fail(name);
}

void CheckedTrace::handlerRan(const HandlerRun& run)
{
    errno = 0;
    writer_.handlerRan(run);
    if (!out_)
        fail(name_);
}

}  // namespace orvenna::sim
