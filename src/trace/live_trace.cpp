#include "trace/live_trace.h"

#include <cerrno>

#include "options/lost_output.h"

namespace orvenna {

LiveTrace::LiveTrace(std::ostream& out, std::string name, std::function<int(std::int64_t)> dayOf,
                     std::function<void(std::string_view)> warn)
    : out_(out), name_(std::move(name)), writer_(out, std::move(dayOf)), warn_(std::move(warn))
{
}

void LiveTrace::handlerRan(const HandlerRun& run)
{
    if (!out_)
        return;
    writer_.handlerRan(run);
    out_.flush();
    // A stream keeps no error code: errno still holds the one of the write that failed.
    if (!out_)
        warn_(options::lostOutputMessage(name_, errno));
}

}  // namespace orvenna
