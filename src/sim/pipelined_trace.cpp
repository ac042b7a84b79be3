#include "sim/pipelined_trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "options/checked_output.h"

namespace orvenna::sim {

namespace {
// Records of about a megabyte of lines: few hand-overs and few, large writes.
constexpr std::size_t kBlockBytes = 512 * 1024;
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
        try {
            handOver();
        } catch (const OutputError&) {
            // Lost already; the error that ends the run is on its way out.
        }
        stopWriting();
    }
}

namespace {
// A block holds two kinds of record: a run as recorded, to be compared on the
// writer's thread, and a run given as already described, packed for its line.
enum class RecordKind : std::uint8_t { Recorded, Described };

void putRecorded(ByteLog& block, const RecordedRun& run, int day)
{
    ByteWriter w = block.writer(sizeof(RecordKind) + sizeof(std::int32_t) + sizeof run.beganMs + sizeof run.beganLocal +
                                sizeof run.handler + ByteWriter::textSize(run.writes.size()) +
                                ByteWriter::textSize(run.states.size()) + sizeof(std::uint32_t));
    w.put(RecordKind::Recorded);
    w.put(static_cast<std::int32_t>(day));
    w.put(run.beganMs);
    w.put(run.beganLocal);
    w.put(run.handler);  // the name itself stays where it is
    w.putText({run.writes.data(), run.writes.size()});
    w.putText({run.states.data(), run.states.size()});
    w.put(static_cast<std::uint32_t>(run.fx.size()));
    block.keep(w);
    for (const Effect& e : run.fx) {
        block.put(e.kind);
        block.putText(e.text);
        block.put(static_cast<std::uint8_t>(e.colour.has_value()));
        block.put(e.colour.value_or(Colour()));
    }
}

// What a writer needs to turn records into lines, kept from block to block.
struct LineMaker {
    std::vector<Effect> fx;
    TraceRecords packed;
    std::string lines;
    std::size_t used = 0;

    void addLine(const char* record)
    {
        const std::size_t room = traceLineBound(record) + 1;
        if (lines.size() < used + room)
            lines.resize(std::max(2 * lines.size(), used + room));
        char* end = writeTraceLine(lines.data() + used, record);
        *end++ = '\n';
        used = static_cast<std::size_t>(end - lines.data());
    }

    // Moves `in` past the record.
    void addRecorded(ByteReader& in)
    {
        const auto day = in.take<std::int32_t>();
        RecordedRun run;
        run.beganMs = in.take<std::int64_t>();
        run.beganLocal = in.take<platform::LocalTime>();
        run.handler = in.take<std::string_view>();
        run.writes = in.takeBytes();
        run.states = in.takeBytes();
        fx.resize(in.take<std::uint32_t>());
        for (Effect& e : fx) {
            e.kind = in.take<Effect::Kind>();
            e.text = in.takeText();
            const bool hasColour = in.take<std::uint8_t>() != 0;
            const auto colour = in.take<Colour>();
            e.colour = hasColour ? std::optional(colour) : std::nullopt;
        }
        run.fx = fx;
        packed.clear();
        if (packed.append(run, day))
            addLine(packed.begin());
    }

    void addBlock(const ByteLog& block)
    {
        used = 0;
        for (ByteReader in{block.begin()}; in.at != block.end();) {
            if (in.take<RecordKind>() == RecordKind::Recorded) {
                addRecorded(in);
            } else {
                addLine(in.takeText().data());
            }
        }
    }
};
}  // namespace

void PipelinedTrace::handlerRan(const HandlerRun& run)
{
    described_.clear();
    described_.append(run, dayOf(run.beganMs));
    filling_.put(RecordKind::Described);
    filling_.putText({described_.begin(), described_.size()});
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
    throwIfFailed();
}

void PipelinedTrace::handOver()
{
    std::unique_lock lock(mutex_);
    // The blocks go round: the simulation waits for one to come back written,
    // so that memory stays bounded and no block grows its storage again.
    spareReturned_.wait(lock, [this] { return !spare_.empty() || failed_; });
    throwIfFailed();
    if (filling_.empty())
        return;
    waiting_.push_back(std::move(filling_));
    filling_ = std::move(spare_.back());
    spare_.pop_back();
    blockHandedOver_.notify_one();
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

void PipelinedTrace::throwIfFailed() const
{
    if (failed_)
        throw lostOutput(name_, error_);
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
