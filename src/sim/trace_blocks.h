#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "board/byte_log.h"
#include "board/handler_run.h"
#include "trace/trace_record.h"

namespace orvenna::sim {

// The trace's runs are kept in blocks of bytes as they come, and turned into
// lines a block at a time: where the runs are recorded, little work is done.

// Records of about a megabyte of lines: few hand-overs and few, large writes.
inline constexpr std::size_t kBlockBytes = 512 * 1024;

// A run as recorded, to be compared when its line is made.
void putRecorded(ByteLog& block, const RecordedRun& run, int day);
// A run given as already described: its line, written at once.
void putDescribed(ByteLog& block, const HandlerRun& run, int day);

// Turns blocks into lines, keeping its room from block to block.
struct LineMaker {
    std::vector<Effect> fx;
    RecordedLine recorded;
    std::string lines;
    std::size_t used = 0;

    // The lines of the block's runs, in lines[0, used).
    void addBlock(const ByteLog& block);

private:
    // Room for n more bytes of lines.
    char* room(std::size_t n);
    // Moves `in` past the record.
    void addRecorded(ByteReader& in);
};

}  // namespace orvenna::sim
