#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvenna::wave {

// 16-bit mono PCM samples at a given rate.
struct Waveform {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// A short rising melody of soft bell tones ending on a ringing chord, about three seconds.
Waveform departureChime();

// Three bursts of a 400 + 450 Hz telephone ring, about 2.8 seconds.
Waveform telephoneRing();

// Writes the samples as a RIFF/WAVE PCM file. Throws std::runtime_error naming
// the path when the file cannot be written completely.
void writeWave(const std::filesystem::path& path, const Waveform& wave);

}  // namespace orvenna::wave
