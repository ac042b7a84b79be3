#include "trace/trace_writer.h"

#include "trace/trace_record.h"

namespace orvenna {

std::string traceLine(const HandlerRun& run, int day)
{
    std::string out;
    appendTraceLine(out, run, day);
    return out;
}

void TraceWriter::handlerRan(const HandlerRun& run)
{
    // One buffer for every line, so that a day of lines allocates it once.
    line_.resize(traceLineBound(run) + 1);
    char* end = writeTraceLine(line_.data(), run, dayOf_(run.beganMs));
    *end++ = '\n';
    out_.write(line_.data(), end - line_.data());
}

}  // namespace orvenna
