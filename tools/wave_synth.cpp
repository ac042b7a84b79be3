#include "wave_synth.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orvenna::wave {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Loudest sample as a share of full scale; leaves headroom so nothing clips.
constexpr double kPeakLevel = 0.7;

std::size_t sampleIndex(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double timeOf(std::size_t samples)
{
    return static_cast<double>(samples) / kSampleRate;
}

// One partial of a bell: frequency as a multiple of the note, level, and the
// time in which it decays to 1/e.
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

// A soft glockenspiel-like bell: a strong fundamental with quieter overtones that
// die away faster; the slightly stretched upper partials give the metallic shimmer.
constexpr Partial kBellPartials[] = {
    {1.0, 1.0, 1.1},
    {2.0, 0.3, 0.55},
    {3.01, 0.12, 0.3},
    {4.2, 0.05, 0.18},
};
// Short rise so that a strike starts without a click.
constexpr double kStrikeSeconds = 0.004;

void addBell(std::vector<double>& mix, double startSeconds, double frequency, double level)
{
    const std::size_t first = sampleIndex(startSeconds);
    for (std::size_t i = first; i < mix.size(); ++i) {
        const double t = timeOf(i - first);
        double value = 0.0;
        for (const Partial& p : kBellPartials)
            value += p.level * std::exp(-t / p.decaySeconds) * std::sin(kTwoPi * frequency * p.ratio * t);
        mix[i] += level * std::min(1.0, t / kStrikeSeconds) * value;
    }
}

// Raised-cosine fade to silence over the last seconds, so the file ends at zero.
void fadeOut(std::vector<double>& mix, double seconds)
{
    const std::size_t length = std::min(mix.size(), sampleIndex(seconds));
    const std::size_t first = mix.size() - length;
    for (std::size_t i = first; i < mix.size(); ++i) {
        const double progress = static_cast<double>(i - first) / static_cast<double>(length);
        mix[i] *= 0.5 * (1.0 + std::cos(std::numbers::pi * progress));
    }
}

// Scales the mix so that its loudest sample sits at kPeakLevel of full scale.
Waveform toPcm(const std::vector<double>& mix)
{
    double peak = 0.0;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0.0 ? kPeakLevel * 32767.0 / peak : 0.0;
    Waveform wave{kSampleRate, {}};
    wave.samples.reserve(mix.size());
    for (double v : mix)
        wave.samples.push_back(static_cast<std::int16_t>(std::lround(v * gain)));
    return wave;
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

Waveform departureChime()
{
    struct Note {
        double startSeconds;
        double frequency;
        double level;
    };
    // C5 E5 G5 C6 rising, then E5 G5 C6 struck together and left to ring.
    constexpr Note kNotes[] = {
        {0.00, 523.25, 1.0},
        {0.25, 659.26, 1.0},
        {0.50, 783.99, 1.0},
        {0.75, 1046.50, 1.0},
        {1.25, 659.26, 0.6},
        {1.25, 783.99, 0.6},
        {1.25, 1046.50, 0.6},
    };
    std::vector<double> mix(sampleIndex(3.5), 0.0);
    for (const Note& n : kNotes)
        addBell(mix, n.startSeconds, n.frequency, n.level);
    fadeOut(mix, 0.4);
    return toPcm(mix);
}

Waveform telephoneRing()
{
    constexpr double kToneHz[] = {400.0, 450.0};
    constexpr int kBursts = 3;
    constexpr double kOnSeconds = 0.7;
    constexpr double kOffSeconds = 0.35;
    // Rise and fall of each burst, short enough to sound abrupt but free of clicks.
    constexpr double kEdgeSeconds = 0.01;

    std::vector<double> mix(sampleIndex(kBursts * kOnSeconds + (kBursts - 1) * kOffSeconds), 0.0);
    for (int burst = 0; burst < kBursts; ++burst) {
        const std::size_t first = sampleIndex(burst * (kOnSeconds + kOffSeconds));
        const std::size_t last = std::min(mix.size(), first + sampleIndex(kOnSeconds));
        for (std::size_t i = first; i < last; ++i) {
            const double t = timeOf(i - first);
            const double edge = std::clamp(std::min(t, kOnSeconds - t) / kEdgeSeconds, 0.0, 1.0);
            for (double hz : kToneHz)
                mix[i] += edge * std::sin(kTwoPi * hz * t);
        }
    }
    return toPcm(mix);
}

void writeWave(const std::filesystem::path& path, const Waveform& wave)
{
    constexpr std::uint32_t kBitsPerSample = 16;
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * kBlockAlign);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);  // fmt chunk size
    putLittleEndian(bytes, 1, 2);   // PCM
    putLittleEndian(bytes, kChannels, 2);
    putLittleEndian(bytes, static_cast<std::uint32_t>(wave.sampleRate), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(wave.sampleRate) * kBlockAlign, 4);
    putLittleEndian(bytes, kBlockAlign, 2);
    putLittleEndian(bytes, kBitsPerSample, 2);
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t s : wave.samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(s), 2);

    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const bool opened = file.is_open();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        const int error = errno;
        if (opened) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);  // leave no truncated file behind
        }
        std::string message = "cannot write " + path.string();
        if (error != 0)
            message += ": " + std::generic_category().message(error);
        throw std::runtime_error(message);
    }
}

}  // namespace orvenna::wave
