#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "board/handler_run.h"
#include "trace/trace_record.h"

namespace orvenna::sim {

// Writes the trace on a second thread: the simulation packs each handler run
// into a record, and a thread turns blocks of records into lines and writes
// them while the simulation goes on. A write that fails stops the run with
// OutputError at the next block, so that a full disk or a closed output is not
// run to the end of the day for nothing.
class PipelinedTrace final : public RunObserver {
public:
    // dayOf tells the day, counted from the start, of a run's monotonic start time.
    PipelinedTrace(std::ostream& out, std::string name, std::function<int(std::int64_t)> dayOf);
    PipelinedTrace(const PipelinedTrace&) = delete;
    PipelinedTrace& operator=(const PipelinedTrace&) = delete;
    // Writes what is left, as a stream would when it is closed.
    ~PipelinedTrace() override;

    void handlerRan(const HandlerRun& run) override;
    // Writes every run so far; throws OutputError if any of it was lost.
    void finish();

private:
    void handOver();
    void stopWriting();
    void writeBlocks();
    void throwIfFailed() const;

    std::ostream& out_;
    std::string name_;
    std::function<int(std::int64_t)> dayOf_;
    TraceRecords filling_;  // the simulation's records, until the block is full

    std::mutex mutex_;
    std::condition_variable changed_;
    TraceRecords handedOver_;  // the block waiting for the writer; empty when it took it
    bool stopping_ = false;
    bool failed_ = false;
    int error_ = 0;  // errno of the write that failed
    std::thread writer_;
};

}  // namespace orvenna::sim
