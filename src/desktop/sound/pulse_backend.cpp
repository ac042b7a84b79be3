// The sound plugin: each sound is read and played on a thread of its own
// through a fresh connection to the PulseAudio (or PipeWire) server.
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <pulse/simple.h>

#include "desktop/sound/pcm_sound.h"
#include "desktop/sound_backend.h"

namespace orvenna::desktop {

namespace {

// Set when a later request cuts the sound off.
using Cancel = std::shared_ptr<std::atomic<bool>>;

pa_sample_spec sampleFormat(const PcmSound& sound)
{
    pa_sample_spec format{};
    format.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = static_cast<std::uint32_t>(sound.sampleRate);
    format.channels = static_cast<std::uint8_t>(sound.channels);
    return format;
}

// Writes in pieces of 50 ms into a server buffer of about 100 ms, so that a
// cut-off takes effect within that time.
void playOn(pa_simple* stream, const PcmSound& sound, const std::atomic<bool>& cancelled)
{
    const std::size_t second = static_cast<std::size_t>(sound.sampleRate * sound.channels * sound.bitsPerSample / 8);
    const std::size_t piece = std::max<std::size_t>(second / 20 / 4 * 4, 4);
    for (std::size_t at = 0; at < sound.bytes.size(); at += piece) {
        if (cancelled) {
            pa_simple_flush(stream, nullptr);
            return;
        }
        if (pa_simple_write(stream, sound.bytes.data() + at, std::min(piece, sound.bytes.size() - at), nullptr) < 0)
            return;
    }
    pa_simple_drain(stream, nullptr);
}

void playRequest(const std::string& path, const Cancel& cancelled, const std::function<void()>& noOutput)
{
    LoadedWave wave = loadWave(path);
    if (!wave.complaint.empty())
        std::fprintf(stderr, "orvenna: %s\n", wave.complaint.c_str());
    const PcmSound sound = wave.sound ? std::move(*wave.sound) : alertTone();
    if (*cancelled)
        return;
    const pa_sample_spec format = sampleFormat(sound);
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(100'000, &format));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    pa_simple* stream = pa_simple_new(nullptr, "Orvenna", PA_STREAM_PLAYBACK, nullptr, "sound", &format, nullptr,
                                      &buffer, nullptr);
    if (stream == nullptr) {
        noOutput();
        return;
    }
    playOn(stream, sound, *cancelled);
    pa_simple_free(stream);
}

// Without a cookie the client library writes a new one into the home
// directory. A server of the same user lets the program in by its user id
// alone, so where no cookie exists yet the library is handed /dev/urandom, which
// always gives it a cookie to read and so needs none written. A cookie that
// exists, or one the user names, is used as it is.
void keepCookieOffDisk()
{
    if (std::getenv("PULSE_COOKIE") != nullptr)
        return;
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path configDir = config != nullptr && *config != '\0'
                                                ? std::filesystem::path(config)
                                                : std::filesystem::path(home != nullptr ? home : "") / ".config";
    std::error_code error;
    if (std::filesystem::exists(configDir / "pulse" / "cookie", error) ||
        (home != nullptr && std::filesystem::exists(std::filesystem::path(home) / ".pulse-cookie", error)))
        return;
    ::setenv("PULSE_COOKIE", "/dev/urandom", 0);
}

class PulseBackend final : public SoundBackend {
public:
    PulseBackend() { keepCookieOffDisk(); }

    void play(const std::string& path, std::function<void()> noOutput) override
    {
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        if (playing_)
            *playing_ = true;
        playing_ = cancelled;
        // Detached: a thread stuck on a slow file or server holds up nothing else.
        std::thread([path, cancelled, noOutput = std::move(noOutput)] { playRequest(path, cancelled, noOutput); })
            .detach();
    }

private:
    Cancel playing_;  // the request before, called from the window's thread only
};

}  // namespace

}  // namespace orvenna::desktop

extern "C" Q_DECL_EXPORT orvenna::desktop::SoundBackend* orvennaSoundBackend()
{
    static orvenna::desktop::PulseBackend backend;
    return &backend;
}
