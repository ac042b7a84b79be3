#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "board/change_recorder.h"
#include "board/handler_run.h"

namespace orvenna {

// A handler run's trace line, one JSON object:
// {"t":"07:26:00.000","d":0,"h":"Timer1_Timer","set":{…},"state":{…},"fx":[…]}

// The most bytes the line of a run can take.
std::size_t traceLineBound(const HandlerRun& run);
// Writes the line, without a newline, at `out`, which has room for its bound;
// returns the line's end.
char* writeTraceLine(char* out, const HandlerRun& run, int day);
// The same line added to the end of `out`.
void appendTraceLine(std::string& out, const HandlerRun& run, int day);

// The line of a run as it was recorded, written straight from the recorder's
// bytes once they are compared: no HandlerRun is made for it. Keeps the room of
// its comparisons from run to run.
class RecordedLine {
public:
    // Compares what the run wrote; false if it changed nothing and called nothing.
    bool compare(const RecordedRun& run);
    // For the run compared last, as traceLineBound and writeTraceLine.
    std::size_t bound(const RecordedRun& run) const;
    char* write(char* out, const RecordedRun& run, int day) const;

private:
    std::vector<ChangeRecorder::WrittenChange> written_;
    std::vector<StateChange> state_;
};

}  // namespace orvenna
