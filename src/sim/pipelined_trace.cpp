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
    : out_(out), name_(std::move(name)), dayOf_(std::move(dayOf))
{
    writer_ = std::thread([this] { writeBlocks(); });
}

PipelinedTrace::~PipelinedTrace()
{
    if (writer_.joinable()) {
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
    changed_.wait(lock, [this] { return handedOver_.empty() || failed_; });
    throwIfFailed();
    std::swap(handedOver_, filling_);
    filling_.clear();
    changed_.notify_all();
}

void PipelinedTrace::stopWriting()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void PipelinedTrace::throwIfFailed() const
{
    if (failed_)
        throw lostOutput(name_, error_);
}

void PipelinedTrace::writeBlocks()
{
    TraceRecords records;
    std::string lines;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !handedOver_.empty() || stopping_; });
            if (handedOver_.empty())
                return;
            std::swap(records, handedOver_);
            handedOver_.clear();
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
        errno = 0;
        out_.write(lines.data(), static_cast<std::streamsize>(used));
        if (!out_) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            error_ = errno;
            changed_.notify_all();
            return;
        }
    }
}

}  // namespace orvenna::sim
