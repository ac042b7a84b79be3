#include "sim/trace_blocks.h"

#include <algorithm>
#include <cstdint>

namespace orvenna::sim {

namespace {
// A block holds two kinds of record: a run as recorded, to be compared on the
// writer's thread, and a run given as already described, packed for its line.
enum class RecordKind : std::uint8_t { Recorded, Described };
}  // namespace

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

void putDescribed(ByteLog& block, TraceRecords& packed, const HandlerRun& run, int day)
{
    packed.clear();
    packed.append(run, day);
    block.put(RecordKind::Described);
    block.putText({packed.begin(), packed.size()});
}

void LineMaker::addLine(const char* record)
{
    const std::size_t room = traceLineBound(record) + 1;
    if (lines.size() < used + room)
        lines.resize(std::max(2 * lines.size(), used + room));
    char* end = writeTraceLine(lines.data() + used, record);
    *end++ = '\n';
    used = static_cast<std::size_t>(end - lines.data());
}

void LineMaker::addRecorded(ByteReader& in)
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

void LineMaker::addBlock(const ByteLog& block)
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

}  // namespace orvenna::sim
