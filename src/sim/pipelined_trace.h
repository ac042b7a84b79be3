#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "board/byte_log.h"
#include "board/handler_run.h"
#include "trace/trace_record.h"

namespace orvenna::sim {

// Writes the trace beside the simulation: the simulation copies each handler
// run as it was recorded into a block, and a few threads, each with a block of
// its own, compare what the runs wrote, turn them into lines and write the
// blocks in the order they were handed over, while the simulation goes on. A write that fails stops the run with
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
    void handlerRecorded(const RecordedRun& recorded) override;
    // Writes every run so far; throws OutputError if any of it was lost.
    void finish();

private:
    // Comparing and formatting take about as long as the simulation: three
    // threads keep up with it with room to spare.
    static constexpr std::size_t kWriters = 3;
    // One being filled, one being written and one waiting for each writer.
    static constexpr std::size_t kBlocks = 2 * kWriters + 1;

    void handOverIfFull();
    void handOver();
    void stopWriting();
    void writeBlocks();
    void throwIfFailed() const;

    std::ostream& out_;
    std::string name_;
    std::function<int(std::int64_t)> dayOf_;
    ByteLog filling_;  // the simulation's records, until the block is full
    TraceRecords described_;  // a run given as described, packed

    std::mutex mutex_;
    // Each waits for one thing, so that a hand-over wakes one writer, not all.
    std::condition_variable blockHandedOver_;  // writers wait for a block to take
    std::condition_variable blockWritten_;     // writers wait for their turn to write
    std::condition_variable spareReturned_;    // the simulation waits for a block to fill
    std::deque<ByteLog> waiting_;        // handed over, not yet taken by a writer, oldest first
    std::vector<ByteLog> spare_;         // blocks free to fill, whose storage is kept
    std::uint64_t taken_ = 0;            // blocks taken by the writers, numbered in that order
    std::uint64_t written_ = 0;          // blocks written; the next to write is this one
    bool stopping_ = false;
    bool failed_ = false;
    int error_ = 0;  // errno of the write that failed
    std::array<std::thread, kWriters> writers_;
};

}  // namespace orvenna::sim
