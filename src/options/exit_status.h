#pragma once

namespace orvenna::options {

// The exit status of every program: 0 when all went well, 1 when output was
// lost (a full disk, a closed pipe), 2 for arguments it cannot run with.
inline constexpr int kSuccess = 0;
inline constexpr int kLostOutput = 1;
inline constexpr int kBadUsage = 2;

}  // namespace orvenna::options
