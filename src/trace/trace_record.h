#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "board/byte_log.h"
#include "board/change_recorder.h"
#include "board/handler_run.h"

namespace orvenna {

// Handler runs packed into the bytes their trace lines are made from: numbers
// as they are, texts copied. A record outlives its run, so its line can be
// written later and on another thread. Records follow each other. The names of
// state fields are kept as references: they are the program's own text.
class TraceRecords {
public:
    void append(const HandlerRun& run, int day);
    // The same for a run as recorded, compared first: false, and nothing
    // appended, if it changed nothing and called nothing.
    bool append(const RecordedRun& run, int day);
    const char* begin() const { return bytes_.begin(); }
    const char* end() const { return bytes_.end(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    // Keeps the storage for the records to come.
    void clear() { bytes_.clear(); }

private:
    template <class Changes>
    void appendRun(const platform::LocalTime& began, int day, std::string_view handler, const Changes& set,
                   std::span<const StateChange> state, std::span<const Effect> fx);

    ByteLog bytes_;
    // What a recorded run is compared into, kept for the next.
    std::vector<ChangeRecorder::WrittenChange> written_;
    std::vector<StateChange> state_;
};

// The most bytes the line of the record at `record` can take.
std::size_t traceLineBound(const char* record);

// Writes the line of the record at `record`, without a newline, at `out`, which
// has room for its bound. Moves `record` past the record; returns the line's end.
char* writeTraceLine(char* out, const char*& record);

}  // namespace orvenna
