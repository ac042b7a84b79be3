#include "trace/live_trace.h"

namespace orvenna {

LiveTrace::LiveTrace(TraceFile& file, std::function<int(std::int64_t)> dayOf,
                     std::function<void(std::string_view)> warn)
    : file_(file), out_(&file), writer_(out_, std::move(dayOf)), warn_(std::move(warn))
{
}

void LiveTrace::handlerRan(const HandlerRun& run)
{
    if (file_.failed())
        return;
    writer_.handlerRan(run);
    if (file_.failed())
        warn_(file_.failure().what());
}

}  // namespace orvenna
