#pragma once

#include <cstdint>
#include <string>

namespace orvenna::sim {

// Larger scenario files are refused rather than read: a day of one action a
// second takes about 2.5 MiB.
inline constexpr std::uintmax_t kScenarioFileLimit = 16 * 1024 * 1024;

// The whole text of a scenario file. Anything but a readable regular file of at
// most kScenarioFileLimit bytes throws ScenarioError "FILE: what is wrong"
// before a byte is read, so that a directory, a device or a FIFO neither blocks
// nor passes for an empty scenario.
std::string readScenarioFile(const std::string& path);

}  // namespace orvenna::sim
