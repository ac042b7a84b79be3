/*
 * Gathers each handler run as a record in a block and, once the block is full or the trace
 * finishes, turns it into lines and writes them out.
 */
#include "sim/direct_trace.h"

#include <cerrno>
#include <utility>

#include "sim/checked_output.h"
#include "sim/stopping.h"

namespace orvenna::sim {

DirectTrace::DirectTrace(std::ostream& out, std::string name) : out_(out), name_(std::move(name)) {}

void DirectTrace::handlerRan(const HandlerRun& run)
{
    putDescribed(block_, run, dayOf(run.beganMs));
    writeIfFull();
}

void DirectTrace::handlerRecorded(const RecordedRun& recorded)
{
    putRecorded(block_, recorded, dayOf(recorded.beganMs));
    writeIfFull();
}

void DirectTrace::writeIfFull()
{
    if (block_.size() >= kBlockBytes)
        writeBlock();
}

void DirectTrace::writeBlock()
{
    maker_.addBlock(block_);
    block_.clear();
    // Cleared so that a stream failing without setting errno does not report an older error.
    errno = 0;
    out_.write(maker_.lines.data(), static_cast<std::streamsize>(maker_.used));
    if (!out_)
        stopWith(lostOutput(name_, errno));
}

}  // namespace orvenna::sim
