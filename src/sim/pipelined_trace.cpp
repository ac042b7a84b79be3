#include "sim/pipelined_trace.h"

#include <algorithm>
#include <cerrno>

#include "sim/checked_output.h"

namespace orvenna::sim {

namespace {
// Records of about a megabyte of lines: few hand-overs and few, large writes.
constexpr std::size_t kBlockBytes = 512 * 1024;
}  // namespace

PipelinedTrace::PipelinedTrace(std::ostream& out, std::string name, std::function<int(std::int64_t)> dayOf)
    : out_(out), name_(std::move(name)), dayOf_(std::move(dayOf)), spare_(kBlocks - 1)
{
    for (std::thread& writer : writers_)
        writer = std::thread([this] { writeBlocks(); });
}

PipelinedTrace::~PipelinedTrace()
{
    if (writers_.front().joinable()) {
        try {
            handOver();
        } catch (const OutputError&) {
            // Lost already; the error that ends the run is on its way out.
        }
        stopWriting();
    }
}

void PipelinedTrace::handlerRan(const HandlerRun& run)
{
    filling_.append(run, dayOf_(run.beganMs));
    if (filling_.size() >= kBlockBytes)
        handOver();
}

void PipelinedTrace::finish()
{
    handOver();
    stopWriting();
    throwIfFailed();
}

void PipelinedTrace::handOver()
{
    std::unique_lock lock(mutex_);
    // The blocks go round: the simulation waits for one to come back written,
    // so that memory stays bounded and no block grows its storage again.
    changed_.wait(lock, [this] { return !spare_.empty() || failed_; });
    throwIfFailed();
    if (filling_.empty())
        return;
    waiting_.push_back(std::move(filling_));
    filling_ = std::move(spare_.back());
    spare_.pop_back();
    changed_.notify_all();
}

void PipelinedTrace::stopWriting()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& writer : writers_)
        writer.join();
}

void PipelinedTrace::throwIfFailed() const
{
    if (failed_)
        throw lostOutput(name_, error_);
}

void PipelinedTrace::writeBlocks()
{
    std::string lines;
    for (;;) {
        TraceRecords records;
        std::uint64_t number = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !waiting_.empty() || stopping_ || failed_; });
            if (waiting_.empty() || failed_)
                return;
            records = std::move(waiting_.front());
            waiting_.pop_front();
            number = taken_++;
        }
        changed_.notify_all();

        std::size_t used = 0;
        for (const char* next = records.begin(); next != records.end();) {
            const std::size_t room = traceLineBound(next) + 1;
            if (lines.size() < used + room)
                lines.resize(std::max(2 * lines.size(), used + room));
            char* end = writeTraceLine(lines.data() + used, next);
            *end++ = '\n';
            used = static_cast<std::size_t>(end - lines.data());
        }

        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this, number] { return written_ == number || failed_; });
            if (failed_)
                return;
        }
        // The blocks before this one are written and the next waits for this
        // one: the stream is this thread's alone until it says so.
        errno = 0;
        out_.write(lines.data(), static_cast<std::streamsize>(used));
        const bool lost = !out_;
        const int error = errno;
        {
            std::lock_guard lock(mutex_);
            if (lost) {
                failed_ = true;
                error_ = error;
            } else {
                ++written_;
                records.clear();
                spare_.push_back(std::move(records));
            }
        }
        changed_.notify_all();
        if (lost)
            return;
    }
}

}  // namespace orvenna::sim
