#pragma once

#include <cstddef>
#include <string>

#include "board/handler_run.h"

namespace orvenna {

// A handler run packed into the bytes its trace line is made from: numbers as
// they are, texts copied. A record outlives its run, so its line can be written
// later and on another thread. Records follow each other in one string.
void appendTraceRecord(std::string& records, const HandlerRun& run, int day);

// The most bytes the line of the record at `record` can take.
std::size_t traceLineBound(const char* record);

// Writes the line of the record at `record`, without a newline, at `out`, which
// has room for its bound. Moves `record` past the record; returns the line's end.
char* writeTraceLine(char* out, const char*& record);

}  // namespace orvenna
