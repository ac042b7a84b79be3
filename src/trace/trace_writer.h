#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "board/handler_run.h"
#include "trace/trace_record.h"

namespace orvenna {

// Writes each handler run as one JSON line:
// {"t":"07:26:00.000","d":0,"h":"Timer1_Timer","set":{…},"state":{…},"fx":[…]}
class TraceWriter final : public RunObserver {
public:
    // dayOf tells the day, counted from the start, of a run's monotonic start time.
    TraceWriter(std::ostream& out, std::function<int(std::int64_t)> dayOf)
        : out_(out), dayOf_(std::move(dayOf)) {}
    void handlerRan(const HandlerRun& run) override;

private:
    std::ostream& out_;
    std::function<int(std::int64_t)> dayOf_;
    std::string line_;
};

std::string traceLine(const HandlerRun& run, int day);

}  // namespace orvenna
