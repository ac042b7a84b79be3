/*
 * Runs the wave generator program and checks what it leaves behind. The fixture runs it once into
 * a temporary directory, and the first two tests parse the resulting RIFF files down to their
 * samples, judging header, length, loudness and rhythm from the bytes alone. The last test runs it
 * again with unusable arguments and expects a failing status, an error message and no new
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFullScale = 32767;

// The caller makes sure that `offset + width` lies within `bytes`, and `width` is at most 4.
std::uint32_t littleEndian(const std::string& bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    // Going from the last byte down puts the first byte lowest: 22 56 00 00 in hex gives 0x5622,
    // which is 22050. The cast to unsigned char keeps a byte of 0x80 or more from being
    // sign-extended over the bits already gathered.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

std::string readBytes(const fs::path& path)
{
    // Binary mode keeps Windows from translating line ends inside the sample data. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Chunk {
    std::string id;
    std::uint32_t declaredSize = 0;
    std::string body;
};

// A RIFF file split into its chunks, read without trusting the declared sizes.
struct RiffFile {
    std::size_t fileSize = 0;
    std::string riffTag;
    std::uint32_t riffSize = 0;
    std::string formType;
    std::vector<Chunk> chunks;
    // Turns false when the file is too short for a header, a chunk claims more than is there, or
    // bytes are left over or lacking at the end.
    bool chunksFitFile = true;

    // Gives the first chunk with this id, or null. The pointer goes into `chunks`, so it lasts
    // only as long as the RiffFile stays alive and unchanged.
    const Chunk* find(const std::string& id) const
    {
        const auto it = std::find_if(chunks.begin(), chunks.end(), [&](const Chunk& c) { return c.id == id; });
        return it == chunks.end() ? nullptr : &*it;
    }
};

RiffFile readRiff(const fs::path& path)
{
    const std::string bytes = readBytes(path);
    RiffFile riff;
    riff.fileSize = bytes.size();
    if (bytes.size() < 12) {
        riff.chunksFitFile = false;
        return riff;
    }
    riff.riffTag = bytes.substr(0, 4);
    riff.riffSize = littleEndian(bytes, 4, 4);
    riff.formType = bytes.substr(8, 4);
    std::size_t offset = 12;
    // Eight bytes, id and size, are needed to read another chunk; a shorter remainder ends the
    // loop and is caught by the comparison after it.
    while (offset + 8 <= bytes.size()) {
        Chunk chunk{bytes.substr(offset, 4), littleEndian(bytes, offset + 4, 4), {}};
        const std::size_t bodyStart = offset + 8;
        if (bodyStart + chunk.declaredSize > bytes.size())
            riff.chunksFitFile = false;
        // substr stops at the end of the file, so an overlong declared size yields a short body
        // instead of a read out of bounds.
        chunk.body = bytes.substr(bodyStart, chunk.declaredSize);
        // RIFF pads odd chunks to an even length without counting the pad byte: a body of 5 bytes
        // moves the offset by 8 + 5 + 1.
        offset = bodyStart + chunk.declaredSize + (chunk.declaredSize % 2);
        riff.chunks.push_back(std::move(chunk));
    }
    if (offset != bytes.size())
        riff.chunksFitFile = false;
    return riff;
}

std::vector<int> samplesOf(const std::string& data)
{
    std::vector<int> samples;
    // A lone last byte is ignored. The cast to 16 bits restores the sign: 0xFFFF becomes -1, not
    // 65535.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(littleEndian(data, i, 2)));
    return samples;
}

// Covers `first` up to but not including `last`, which may not exceed the sample count; an empty
// range gives 0. As the samples are ints, -32768 has a valid absolute value.
int peakOf(const std::vector<int>& samples, std::size_t first, std::size_t last)
{
    int peak = 0;
    for (std::size_t i = first; i < last; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

using orvenna::test::shellQuoted;

// Runs the generator with the given argument text; returns the exit status and
// leaves its error output in errorText.
int runGenerator(const std::string& arguments, const fs::path& errorFile, std::string& errorText)
{
    const int status = orvenna::test::runCommand(shellQuoted(ORVENNA_WAVEGEN) + " " + arguments + " 2>" + shellQuoted(errorFile)).status;
    errorText = readBytes(errorFile);
    return status;
}

class WaveGenerator : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        outputDir_ = orvenna::test::uniqueTempPath("orvenna-wavegen-test");
        // The directory has to exist before the run, since the shell opens stderr.txt in it and
        // the generator does not create a missing one.
        fs::create_directories(outputDir_);
        std::string errors;
        generatorStatus_ = runGenerator(shellQuoted(outputDir_), outputDir_ / "stderr.txt", errors);
    }
    static void TearDownTestSuite() { fs::remove_all(outputDir_); }

    static inline fs::path outputDir_;
    // Stays -1 until the generator has run, so tests that assert 0 fail before reading files that
    // may not exist.
    static inline int generatorStatus_ = -1;
};

TEST_F(WaveGenerator, WritesBothFilesAsPlayableMonoPcm)
{
    ASSERT_EQ(generatorStatus_, 0);
    struct Case {
        const char* file;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {
        {"start.wav", 1.5, 6.0},  // a chime of a few seconds
        {"tell.wav", 2.0, 3.0},   // a ring of two or three bursts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const RiffFile riff = readRiff(outputDir_ / c.file);
        EXPECT_EQ(riff.riffTag, "RIFF");
        EXPECT_EQ(riff.formType, "WAVE");
        // The RIFF size leaves out its own field and the tag before it, 8 bytes together.
        EXPECT_EQ(riff.riffSize, riff.fileSize - 8);
        EXPECT_TRUE(riff.chunksFitFile);

        const Chunk* fmt = riff.find("fmt ");
        const Chunk* data = riff.find("data");
        ASSERT_NE(fmt, nullptr);
        ASSERT_NE(data, nullptr);
        // The fields read below end at byte 16, so a shorter body has to stop the test here.
        ASSERT_GE(fmt->body.size(), 16u);
        const std::uint32_t format = littleEndian(fmt->body, 0, 2);
        const std::uint32_t channels = littleEndian(fmt->body, 2, 2);
        const std::uint32_t rate = littleEndian(fmt->body, 4, 4);
        const std::uint32_t byteRate = littleEndian(fmt->body, 8, 4);
        const std::uint32_t blockAlign = littleEndian(fmt->body, 12, 2);
        const std::uint32_t bits = littleEndian(fmt->body, 14, 2);
        EXPECT_EQ(format, 1u);
        EXPECT_EQ(channels, 1u);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(bits, 16u);
        EXPECT_EQ(blockAlign, 2u);
        EXPECT_EQ(byteRate, rate * 2);
        EXPECT_EQ(data->declaredSize % 2, 0u);

        const std::vector<int> samples = samplesOf(data->body);
        ASSERT_FALSE(samples.empty());
        const double seconds = static_cast<double>(samples.size()) / rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        const int peak = peakOf(samples, 0, samples.size());
        EXPECT_LT(peak, kFullScale) << "samples reach full scale: clipped";
        // An overdriven sample that wrapped around jumps by nearly the whole range.
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(largestStep, kFullScale) << "samples wrapped around: overdriven";
        EXPECT_GT(peak, kFullScale / 4) << "too quiet to hear";
        // Starting and ending near zero keeps the player from clicking.
        EXPECT_LT(std::abs(samples.front()), kFullScale / 100);
        EXPECT_LT(std::abs(samples.back()), kFullScale / 100);
    }
}

TEST_F(WaveGenerator, TelephoneRingsInTwoOrThreeSeparateBursts)
{
    ASSERT_EQ(generatorStatus_, 0);
    const RiffFile riff = readRiff(outputDir_ / "tell.wav");
    const Chunk* fmt = riff.find("fmt ");
    const Chunk* data = riff.find("data");
    ASSERT_NE(fmt, nullptr);
    ASSERT_NE(data, nullptr);
    const std::uint32_t rate = littleEndian(fmt->body, 4, 4);
    const std::vector<int> samples = samplesOf(data->body);

    // Slices of 20 ms are loud or quiet; a burst is a run of loud slices that
    // follows at least 100 ms of quiet (or the start of the file).
    const std::size_t slice = rate / 50;
    const int quietSlicesForGap = 5;
    int bursts = 0;
    int quietRun = quietSlicesForGap;
    // At 22050 Hz a slice is 441 samples; a remainder shorter than a slice is not looked at.
    for (std::size_t first = 0; first + slice <= samples.size(); first += slice) {
        const bool loud = peakOf(samples, first, first + slice) > kFullScale / 10;
        if (loud && quietRun >= quietSlicesForGap)
            ++bursts;
        // Four quiet slices, 80 ms, leave the run below the limit, so sound after them still
        // belongs to the same burst; a fifth makes it a new one.
        quietRun = loud ? 0 : quietRun + 1;
    }
    EXPECT_GE(bursts, 2);
    EXPECT_LE(bursts, 3);
}

TEST_F(WaveGenerator, FailsWithAMessageWhenTheFilesCannotBeWritten)
{
    const fs::path plainFile = outputDir_ / "not-a-directory";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // generator is pointed at it.
    std::ofstream(plainFile) << "x";
    struct Case {
        const char* what;
        std::string arguments;
    };
    const Case cases[] = {
        {"missing directory", shellQuoted(outputDir_ / "missing")},
        {"a file in place of the directory", shellQuoted(plainFile)},
        {"no directory given", ""},
    };
    // Each run has an error file of its own, so that no redirection meets a
    // file an earlier run may still hold open (seen once under wine: a failed
    // status and nothing written).
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string errors;
        const fs::path errorFile = outputDir_ / ("stderr-" + std::to_string(++run) + ".txt");
        EXPECT_NE(runGenerator(c.arguments, errorFile, errors), 0);
        EXPECT_FALSE(errors.empty());
    }
    EXPECT_FALSE(fs::exists(outputDir_ / "missing"));
}

}  // namespace
