/*
 * Checks wave parsing in memory, wave loading from paths, and the generated alert tone. Headers
 * are built byte by byte, so a case can claim a data length that the bytes after it do not bear
 * out. parseWave is given such bytes directly, while loadWave is given paths, some of which do not
 * lead to regular files. The tone is judged by its length and its loud and quiet stretches, not by
 * exact bytes.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktop/sound/pcm_sound.h"

namespace orvenna::desktop {
namespace {

// Builds a 44-byte PCM header with its numbers in little-endian order. dataBytes is only the
// length the header claims: the caller appends the samples, and may append fewer. For 8000 Hz,
// mono, 16 bits the byte rate is 8000 * 1 * 16 / 8 = 16000 and a frame takes 2 bytes.
QByteArray waveHeader(quint16 channels, quint32 rate, quint16 bits, quint32 dataBytes)
{
    QByteArray h;
    auto u32 = [&h](quint32 v) { for (int i = 0; i < 4; ++i) h.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&h](quint16 v) { h.append(char(v & 0xFF)); h.append(char(v >> 8)); };
    h.append("RIFF");
    // The RIFF size leaves out the eight bytes of its own tag and size field: 44 - 8 = 36.
    u32(36 + dataBytes);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    h.append("data");
    u32(dataBytes);
    return h;
}

std::vector<char> bytesOf(const QByteArray& a)
{
    return std::vector<char>(a.begin(), a.end());
}

TEST(WaveFile, PcmWavesAreReadWithTheirFormatAndOtherFilesAreNot)
{
    const QByteArray samples(1600, '\x11');
    struct Case {
        const char* what;
        QByteArray file;
        bool wave;
        int rate, channels, bits;
        std::size_t bytes;
    };
    // The explicit length of 8 keeps the zero bytes of the chunk size, at which a plain C string
    // would end.
    const QByteArray list = QByteArray("LIST") + QByteArray("\x04\0\0\0abcd", 8);
    const QByteArray withList = waveHeader(1, 8000, 16, 1600).insert(12, list) + samples;
    // In the cut-short case 7 bytes follow a header that claims 1600; a frame takes 2 bytes, so
    // three frames, 6 bytes, are kept.
    const Case cases[] = {
        {"mono 16-bit", waveHeader(1, 8000, 16, 1600) + samples, true, 8000, 1, 16, 1600},
        {"stereo 8-bit", waveHeader(2, 22050, 8, 1600) + samples, true, 22050, 2, 8, 1600},
        {"a list chunk before the format", withList, true, 8000, 1, 16, 1600},
        {"data cut short: whole frames only", waveHeader(1, 8000, 16, 1600) + QByteArray(7, '\x7f'), true, 8000, 1, 16, 6},
        {"24-bit samples", waveHeader(1, 8000, 24, 1600) + samples, false, 0, 0, 0, 0},
        {"no samples", waveHeader(1, 8000, 16, 0), false, 0, 0, 0, 0},
        {"text", "just some text, no sound at all", false, 0, 0, 0, 0},
        {"four bytes", "RIFF", false, 0, 0, 0, 0},
        {"a video", QByteArray("RIFF\x10\0\0\0AVI LIST", 16), false, 0, 0, 0, 0},
        {"empty", "", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto sound = parseWave(bytesOf(c.file));
        ASSERT_EQ(sound.has_value(), c.wave) << c.what;
        if (!sound)
            continue;
        EXPECT_EQ(sound->sampleRate, c.rate) << c.what;
        EXPECT_EQ(sound->channels, c.channels) << c.what;
        EXPECT_EQ(sound->bitsPerSample, c.bits) << c.what;
        EXPECT_EQ(sound->bytes.size(), c.bytes) << c.what;
    }
}

TEST(WaveFile, OnlyARegularFileOfAFewMebibytesIsReadAndTheRestIsNamed)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.wav");
    // No process writes to this FIFO, so an ordinary open for reading would block the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath("huge.wav");
    QFile big(huge);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The format is one that loads elsewhere in this test, so the size is what causes the refusal;
    // resize stretches the file past the limit without writing samples.
    big.write(waveHeader(1, 8000, 16, 5 * 1024 * 1024));
    ASSERT_TRUE(big.resize(5 * 1024 * 1024));
    big.close();
    const QString good = dir.filePath("good.wav");
    QFile small(good);
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(waveHeader(1, 8000, 16, 1600) + QByteArray(1600, '\x11'));
    small.close();
    struct Case {
        QString path;
        bool sound;
        std::string complaint;
    };
    const Case cases[] = {
        {good, true, ""},
        {dir.filePath("missing.wav"), false, ""},
        {fifo, false, ": not a regular file, not played"},
        {dir.path(), false, ": not a regular file, not played"},
        {"/dev/zero", false, ": not a regular file, not played"},
        {huge, false, ": larger than 4 MiB, not played"},
    };
    for (const Case& c : cases) {
        const std::string path = QFile::encodeName(c.path).toStdString();
        const LoadedWave loaded = loadWave(path);
        EXPECT_EQ(loaded.sound.has_value(), c.sound) << path;
        EXPECT_EQ(loaded.complaint, c.complaint.empty() ? "" : path + c.complaint);
    }
}

TEST(AlertTone, IsTwoShortBeepsWithSilenceBetween)
{
    const PcmSound tone = alertTone();
    ASSERT_EQ(tone.bitsPerSample, 16);
    ASSERT_EQ(tone.channels, 1);
    // Joins two little-endian bytes into a signed sample. Going through quint8 stops a negative
    // char from filling the upper byte with ones: 0xF0, 0x12 gives 0x12F0.
    const auto sample = [&](std::size_t i) {
        return static_cast<qint16>(quint16(quint8(tone.bytes[2 * i])) | (quint16(quint8(tone.bytes[2 * i + 1])) << 8));
    };
    const std::size_t count = tone.bytes.size() / 2;
    const double seconds = double(count) / tone.sampleRate;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 0.6) << "a short alert, not a melody";
    // Loud and quiet stretches of 20 ms: two loud runs with a quiet one between.
    const std::size_t window = static_cast<std::size_t>(tone.sampleRate / 50);
    std::string shape;
    for (std::size_t at = 0; at + window <= count; at += window) {
        int loudest = 0;
        for (std::size_t i = at; i < at + window; ++i)
            loudest = std::max(loudest, std::abs(int(sample(i))));
        // Windows neither loud nor fully silent, as at the edge of a beep, are marked ~ and
        // skipped; repeats collapse, so ##~..## becomes #.#.
        const char mark = loudest > 3000 ? '#' : loudest == 0 ? '.' : '~';
        if (mark != '~' && (shape.empty() || shape.back() != mark))
            shape += mark;
    }
    EXPECT_EQ(shape.substr(0, 3), "#.#");
}

}  // namespace
}  // namespace orvenna::desktop
