/*
 * Turns handler runs into JSON lines by packing each into a TraceRecords and writing its line from
 * there, into a string or a stream.
 */
#include "trace/trace_writer.h"

#include "trace/trace_record.h"

namespace orvenna {

std::string traceLine(const HandlerRun& run, int day)
{
    std::string out;
    appendTraceLine(out, run, day);
    return out;
}

void appendTraceLine(std::string& out, const HandlerRun& run, int day)
{
    TraceRecords record;
    record.append(run, day);
    const char* next = record.begin();
    // An offset, not a pointer, since growing `out` may move its storage.
    const std::size_t start = out.size();
    out.resize(start + traceLineBound(next));
    out.resize(static_cast<std::size_t>(writeTraceLine(out.data() + start, next) - out.data()));
}

void TraceWriter::handlerRan(const HandlerRun& run)
{
    // One buffer for each, so that a day of lines allocates them once.
    record_.clear();
    record_.append(run, dayOf_(run.beganMs));
    const char* next = record_.begin();
    // The bound leaves out the newline, hence one byte more.
    line_.resize(traceLineBound(next) + 1);
    char* end = writeTraceLine(line_.data(), next);
    *end++ = '\n';
    out_.write(line_.data(), end - line_.data());
}

}  // namespace orvenna
