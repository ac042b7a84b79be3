#pragma once

#include <ostream>
#include <string>

#include "board/byte_log.h"
#include "board/handler_run.h"
#include "sim/trace_blocks.h"
#include "sim/virtual_platform.h"
#include "trace/trace_record.h"

namespace orvenna::sim {

// Writes the trace on the simulation's own thread, a block at a time, for a
// C++ runtime without threads (the WebAssembly build). A write that fails stops
// the run with OutputError at once.
class DirectTrace final : public RunObserver {
public:
    DirectTrace(std::ostream& out, std::string name);

    // The runs from now on are on this clock's days, counted from the start;
    // before, as the window opens, on day 0.
    void countDaysBy(const VirtualLocalClock& clock) { days_ = &clock; }

    void handlerRan(const HandlerRun& run) override;
    void handlerRecorded(const RecordedRun& recorded) override;
    // Writes every run so far; stops with OutputError if any of it was lost.
    void finish() { writeBlock(); }

private:
    int dayOf(std::int64_t monotonicMs) const { return days_ != nullptr ? days_->dayAt(monotonicMs) : 0; }
    void writeIfFull();
    void writeBlock();

    std::ostream& out_;
    std::string name_;
    const VirtualLocalClock* days_ = nullptr;
    ByteLog block_;
    LineMaker maker_;
};

}  // namespace orvenna::sim
