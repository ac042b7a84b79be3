/*
 * Turns a wave file into samples and makes the tone used in place of one. loadWave checks the
 * file, reads it whole and passes the bytes to parseWave, which walks the RIFF chunks until it has
 * a format and the data that follows it. An empty result means there is nothing to play, and a
 * complaint is set only for files refused by kind or size.
 */
#include "desktop/sound/pcm_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvenna::desktop {

namespace {
// Builds the number from its last byte down: 0x22 0x56 gives 0x5622, or 22050. The caller must
// make sure that `size` bytes exist at `at`. The cast keeps bytes from 0x80 up from being
// sign-extended where char is signed.
std::uint32_t littleEndian(const std::vector<char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool startsWith(const std::vector<char>& bytes, std::size_t at, const char* tag)
{
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

class OpenFile {
public:
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};
}  // namespace

LoadedWave loadWave(const std::string& path)
{
    // Opened without waiting: a FIFO opens at once instead of waiting for a writer.
    const OpenFile file(path);
    // The status is asked of the open descriptor, not the path, so the checks below hold for the
    // very file that is read.
    struct stat status {};
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0)
        return {};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, path + ": not a regular file, not played"};
    if (static_cast<std::uintmax_t>(status.st_size) > kWaveFileLimit)
        return {std::nullopt, path + ": larger than " + std::to_string(kWaveFileLimit >> 20) + " MiB, not played"};
    std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // If reading stops early, the unread tail is cut off so that its zeros are not taken for file
    // content.
    bytes.resize(got);
    return {parseWave(bytes), {}};
}

std::optional<PcmSound> parseWave(const std::vector<char>& file)
{
    if (!startsWith(file, 0, "RIFF") || !startsWith(file, 8, "WAVE"))
        return std::nullopt;
    std::optional<PcmSound> format;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = littleEndian(file, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may claim more than the file holds: a size of 1000 with 600 bytes left counts as
        // 600.
        const std::size_t available = std::min(size, file.size() - body);
        if (startsWith(file, at, "fmt ") && available >= 16) {
            PcmSound f;
            const auto encoding = littleEndian(file, body, 2);
            f.channels = static_cast<int>(littleEndian(file, body + 2, 2));
            f.sampleRate = static_cast<int>(littleEndian(file, body + 4, 4));
            f.bitsPerSample = static_cast<int>(littleEndian(file, body + 14, 2));
            const bool pcm = encoding == 1 && (f.bitsPerSample == 8 || f.bitsPerSample == 16);
            // The limits also keep the frame size below between 1 and 16 bytes, so the division by
            // it is never by zero. A rate too large for int turns negative and is refused here.
            if (!pcm || f.channels < 1 || f.channels > 8 || f.sampleRate < 1000 || f.sampleRate > 192000)
                return std::nullopt;
            format = std::move(f);
        } else if (startsWith(file, at, "data") && format) {
            const auto frame = static_cast<std::size_t>(format->channels * format->bitsPerSample / 8);
            const auto begin = file.begin() + static_cast<std::ptrdiff_t>(body);
            // Keeps whole frames only: 16-bit stereo has 4-byte frames, so 603 bytes become 600.
            format->bytes.assign(begin, begin + static_cast<std::ptrdiff_t>(available / frame * frame));
            if (format->bytes.empty())
                return std::nullopt;
            return format;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
        // of size 5 leads to 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

PcmSound alertTone()
{
    constexpr int kRate = 22050;
    constexpr double kPitch = 880.0;
    constexpr double kBeep = 0.12, kGap = 0.08;  // seconds
    PcmSound tone{kRate, 1, 16, {}};
    // At this rate a beep is 2646 samples and a period 4410, so the two periods make 8820 samples,
    // or 0.4 seconds.
    const int beep = static_cast<int>(kBeep * kRate), period = static_cast<int>((kBeep + kGap) * kRate);
    for (int i = 0; i < 2 * period; ++i) {
        const int inBeep = i % period;
        double sample = 0;
        if (inBeep < beep) {
            // Soft edges keep the beep from clicking.
            const double edge = std::min(1.0, std::min(inBeep, beep - inBeep) / (0.01 * kRate));
            // The edge rises over 220.5 samples, so sample 110 has about half the full volume, and
            // falls the same way at the end. The peak is 0.4 of full scale, about 13107.
            sample = 0.4 * edge * std::sin(2 * std::numbers::pi * kPitch * i / kRate);
        }
        const auto value = static_cast<std::int16_t>(std::lround(sample * 32767));
        tone.bytes.push_back(static_cast<char>(value & 0xFF));
        tone.bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
    }
    return tone;
}

}  // namespace orvenna::desktop
