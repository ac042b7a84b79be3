#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "board/handler_run.h"
#include "trace/trace_writer.h"

namespace orvenna {

// A window's trace: each handler run goes out as one line the moment it ends,
// so that a program that is killed leaves a trace readable up to its last run
// (over a TraceFile, which keeps nothing back). The first write that fails is
// told once through `warn` as "cannot write NAME: reason" and ends the trace;
// the window runs on.
class LiveTrace final : public RunObserver {
public:
    // dayOf tells the day, counted from the start, of a run's monotonic start time.
    LiveTrace(std::ostream& out, std::string name, std::function<int(std::int64_t)> dayOf,
              std::function<void(std::string_view)> warn);
    void handlerRan(const HandlerRun& run) override;

private:
    std::ostream& out_;
    std::string name_;
    TraceWriter writer_;
    std::function<void(std::string_view)> warn_;
};

}  // namespace orvenna
