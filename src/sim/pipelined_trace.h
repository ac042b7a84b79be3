#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "board/byte_log.h"
#include "board/handler_run.h"
#include "sim/virtual_platform.h"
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
    PipelinedTrace(std::ostream& out, std::string name);
    PipelinedTrace(const PipelinedTrace&) = delete;
    PipelinedTrace& operator=(const PipelinedTrace&) = delete;
    // Writes what is left, as a stream would when it is closed.
    ~PipelinedTrace() override;

    // The runs from now on are on this clock's days, counted from the start;
    // before, as the window opens, on day 0. A direct call: the simulation asks
    // for every run.
    void countDaysBy(const VirtualLocalClock& clock) { days_ = &clock; }

    void handlerRan(const HandlerRun& run) override;
    void handlerRecorded(const RecordedRun& recorded) override;
    // Writes every run so far; stops with OutputError if any of it was lost.
    void finish();

private:
    // Comparing and formatting take about as long as the simulation: three
    // threads keep up with it with room to spare.
    static constexpr std::size_t kWriters = 3;
    // One being filled, one being written and one waiting for each writer.
    static constexpr std::size_t kBlocks = 2 * kWriters + 1;

    int dayOf(std::int64_t monotonicMs) const { return days_ != nullptr ? days_->dayAt(monotonicMs) : 0; }
    void handOverIfFull();
    void handOver();
    // Hands the block over; false, handing nothing over, once a write failed.
    bool handedOver();
    void stopWriting();
    void writeBlocks();
    void stopIfFailed() const;

    std::ostream& out_;
    std::string name_;
    const VirtualLocalClock* days_ = nullptr;
    ByteLog filling_;  // the simulation's records, until the block is full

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
