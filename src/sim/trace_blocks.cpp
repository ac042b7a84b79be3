/*
 * Packs handler runs into byte blocks and later unpacks them into newline-ended trace lines. Each
 * record starts with its kind, by which addBlock chooses between comparing a recorded run and
 * copying a line already written. The blocks carry no description of their layout, so the put
 * functions and the readers must agree on the order and type of each field.
 */
#include "sim/trace_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvenna::sim {

namespace {
// A block holds two kinds of record: a run as recorded, to be compared on the
// writer's thread, and the line of a run given as already described.
enum class RecordKind : std::uint8_t { Recorded, Line };
}  // namespace

void putRecorded(ByteLog& block, const RecordedRun& run, int day)
{
    // Room for the fixed part is asked for once; the effects, whose number varies, are appended
    // one by one after keep.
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
        // The colour is written even when there is none, so the reader can take the same fields
        // for each effect.
        block.put(static_cast<std::uint8_t>(e.colour.has_value()));
        block.put(e.colour.value_or(Colour()));
    }
}

void putDescribed(ByteLog& block, const HandlerRun& run, int day)
{
    const std::size_t bound = traceLineBound(run);
    ByteWriter w = block.writer(sizeof(RecordKind) + ByteWriter::textSize(bound));
    w.put(RecordKind::Line);
    // The length is known only once the line is written, so its four bytes are skipped here and
    // filled in afterwards.
    char* const length = w.at;
    char* const line = length + sizeof(std::uint32_t);
    const auto size = static_cast<std::uint32_t>(writeTraceLine(line, run, day) - line);
    std::memcpy(length, &size, sizeof size);
    w.at = line + size;
    block.keep(w);
}

// The resize may move the text, so a pointer from an earlier call is no longer valid. With 1000
// bytes held and 900 used, asking for 200 grows it to 2000.
char* LineMaker::room(std::size_t n)
{
    if (lines.size() < used + n)
        lines.resize(std::max(2 * lines.size(), used + n));
    return lines.data() + used;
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
    // compare fills the changes that bound and write use, so it must come first. A run with no
    // changes and no effects gets no line, though its record has been read past.
    if (recorded.compare(run)) {
        char* end = recorded.write(room(recorded.bound(run) + 1), run, day);
        *end++ = '\n';
        used = static_cast<std::size_t>(end - lines.data());
    }
}

void LineMaker::addBlock(const ByteLog& block)
{
    // Only the count is reset; the string keeps its size, and bytes beyond used are left over from
    // earlier work.
    used = 0;
    for (ByteReader in{block.begin()}; in.at != block.end();) {
        if (in.take<RecordKind>() == RecordKind::Recorded) {
            addRecorded(in);
        } else {
            const std::string_view line = in.takeText();
            char* end = std::copy(line.begin(), line.end(), room(line.size() + 1));
            *end++ = '\n';
            used = static_cast<std::size_t>(end - lines.data());
        }
    }
}

}  // namespace orvenna::sim
