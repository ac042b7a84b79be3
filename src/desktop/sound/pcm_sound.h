#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvenna::desktop {

// Uncompressed samples as a sound server takes them: 8-bit unsigned or 16-bit
// signed little-endian, interleaved channels.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<char> bytes;
};

// The program's own sounds are about 300 KB; larger wave files are refused
// rather than read whole.
inline constexpr std::size_t kWaveFileLimit = 4 * 1024 * 1024;

struct LoadedWave {
    std::optional<PcmSound> sound;
    // Why there is no sound, worth a line on stderr; empty for a file that is
    // simply missing or no PCM wave, which the alert tone stands in for silently.
    std::string complaint;
};

// Reads a PCM wave file without ever blocking on it: only a regular file of at
// most kWaveFileLimit bytes is read, so a FIFO or a device in its place is
// refused at once.
LoadedWave loadWave(const std::string& path);

// Parses the bytes of a RIFF/WAVE file with 8- or 16-bit PCM samples.
std::optional<PcmSound> parseWave(const std::vector<char>& file);

// Two short beeps, the sound that stands in for a wave file that cannot be played.
PcmSound alertTone();

}  // namespace orvenna::desktop
