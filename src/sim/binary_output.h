#pragma once

namespace orvenna::sim {

// Lets standard output pass bytes through unchanged, so that a trace written
// there is the same on every system (Windows would turn "\n" into "\r\n").
void useBinaryStandardOutput();

}  // namespace orvenna::sim
