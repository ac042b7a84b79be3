#include "sim/pipelined_trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sim/checked_output.h"
#include "sim/stopping.h"
#include "sim/trace_blocks.h"

namespace orvenna::sim {

namespace {
// A full block, with room for the record that made it full.
constexpr std::size_t kBlockRoom = kBlockBytes + 64 * 1024;

// A block whose storage is made and its pages touched, so that the thread that
// fills it does not stop to fault them in.
ByteLog preparedBlock()
{
    ByteLog block;
    block.reserve(kBlockRoom);
    std::memset(block.room(kBlockRoom), 0, kBlockRoom);
    return block;
}
}  // namespace

PipelinedTrace::PipelinedTrace(std::ostream& out, std::string name) : out_(out), name_(std::move(name))
{
    filling_.reserve(kBlockRoom);
    spare_.reserve(kBlocks - 1);
    for (std::thread& writer : writers_)
        writer = std::thread([this] { writeBlocks(); });
}

PipelinedTrace::~PipelinedTrace()
{
    if (writers_.front().joinable()) {
        // If output was lost, the error that ends the run is on its way out.
        handedOver();
        stopWriting();
    }
}


void PipelinedTrace::handlerRan(const HandlerRun& run)
{
    putDescribed(filling_, run, dayOf(run.beganMs));
    handOverIfFull();
}

void PipelinedTrace::handlerRecorded(const RecordedRun& recorded)
{
    putRecorded(filling_, recorded, dayOf(recorded.beganMs));
    handOverIfFull();
}

void PipelinedTrace::handOverIfFull()
{
    if (filling_.size() >= kBlockBytes)
        handOver();
}

void PipelinedTrace::finish()
{
    handOver();
    stopWriting();
    stopIfFailed();
}

void PipelinedTrace::handOver()
{
    if (!handedOver())
        stopIfFailed();
}

bool PipelinedTrace::handedOver()
{
    std::unique_lock lock(mutex_);
    // The blocks go round: the simulation waits for one to come back written,
    // so that memory stays bounded and no block grows its storage again.
    spareReturned_.wait(lock, [this] { return !spare_.empty() || failed_; });
    if (failed_)
        return false;
    if (filling_.empty())
        return true;
    waiting_.push_back(std::move(filling_));
    filling_ = std::move(spare_.back());
    spare_.pop_back();
    blockHandedOver_.notify_one();
    return true;
}

void PipelinedTrace::stopWriting()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    blockHandedOver_.notify_all();
    for (std::thread& writer : writers_)
        writer.join();
}

void PipelinedTrace::stopIfFailed() const
{
    if (failed_)
        stopWith(lostOutput(name_, error_));
}

void PipelinedTrace::writeBlocks()
{
    // The writers make the simulation's spare blocks while it starts.
    for (std::size_t i = 0; i < (kBlocks - 1) / kWriters; ++i) {
        ByteLog block = preparedBlock();
        std::lock_guard lock(mutex_);
        spare_.push_back(std::move(block));
    }
    spareReturned_.notify_one();
    LineMaker maker;
    for (;;) {
        ByteLog block;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mutex_);
            blockHandedOver_.wait(lock, [this] { return !waiting_.empty() || stopping_ || failed_; });
            if (waiting_.empty() || failed_)
                return;
            block = std::move(waiting_.front());
            waiting_.pop_front();
            number = taken_++;
        }

        maker.addBlock(block);

        {
            std::unique_lock lock(mutex_);
            blockWritten_.wait(lock, [this, number] { return written_ == number || failed_; });
            if (failed_)
                return;
        }
        // The blocks before this one are written and the next waits for this
        // one: the stream is this thread's alone until it says so.
        errno = 0;
        out_.write(maker.lines.data(), static_cast<std::streamsize>(maker.used));
        const bool lost = !out_;
        const int error = errno;
        {
            std::lock_guard lock(mutex_);
            if (lost) {
                failed_ = true;
                error_ = error;
            } else {
                ++written_;
                block.clear();
                spare_.push_back(std::move(block));
            }
        }
        blockWritten_.notify_all();
        spareReturned_.notify_one();
        if (lost) {
            // The others stop at their next wait.
            blockHandedOver_.notify_all();
            return;
        }
    }
}

}  // namespace orvenna::sim
