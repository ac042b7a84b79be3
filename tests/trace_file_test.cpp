// The trace file of every program facing outputs that would hang it, cut the
// trace without a word or end it by a signal, and names that are no UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "options/utf16_text.h"
#include "support/child_process.h"
#include "trace/live_trace.h"
#include "trace/trace_file.h"

namespace orvenna {
namespace {

namespace fs = std::filesystem;

struct ScratchDirectory {
    ScratchDirectory() : path(test::uniqueTempPath("orvenna-trace-file")) { fs::create_directory(path); }
    ~ScratchDirectory() { fs::remove_all(path); }
    fs::path path;
};

HandlerRun tick(int second)
{
    return HandlerRun{"Timer1_Timer", second * 1000, {7, 26, second % 60, 0}, {}, {}, {}};
}

// Traces `count` runs into the file; returns what LiveTrace told.
std::vector<std::string> traced(TraceFile& file, int count)
{
    std::vector<std::string> told;
    std::ostream out(&file);
    LiveTrace trace(out, file.name(), [](std::int64_t) { return 0; },
                    [&told](std::string_view text) { told.emplace_back(text); });
    for (int i = 0; i < count; ++i)
        trace.handlerRan(tick(i));
    return told;
}

std::string linesOf(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += traceLine(tick(i), 0) + "\n";
    return lines;
}

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

#ifndef _WIN32
TEST(TraceFile, AFifoThatNoProgramReadsIsRefusedAtOnce)
{
    const ScratchDirectory dir;
    const std::string fifo = (dir.path / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const TraceFile file(fifo);
    EXPECT_EQ(file.refusal(), "cannot write trace file '" + fifo + "': no program reads from it");
}

// More lines than the pipe holds: writes that did not wait for the reader would fail.
TEST(TraceFile, AFifoWithAReaderGetsEveryLine)
{
    const ScratchDirectory dir;
    const std::string fifo = (dir.path / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
    constexpr int kRuns = 20'000;
    std::vector<std::string> told;
    // Opened before the first read, which would see the end of a FIFO that nothing has open.
    auto file = std::make_unique<TraceFile>(fifo);
    std::thread writer([&] {
        told = traced(*file, kRuns);
        file.reset();
    });
    std::string got;
    char buffer[4096];
    for (long n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    writer.join();
    ::close(reader);
    EXPECT_GT(got.size(), std::size_t{1} << 20);
    EXPECT_EQ(got, linesOf(kRuns));
    EXPECT_TRUE(told.empty()) << told.front();
}

// Each write fails in its own way; the first is told once and the trace ends there.
TEST(TraceFile, TheFirstLostWriteIsToldOnceAndEndsTheTrace)
{
    const ScratchDirectory dir;
    int closedPipe[2];
    ASSERT_EQ(::pipe(closedPipe), 0);
    ::close(closedPipe[0]);
    const std::string pipeEnd = "/dev/fd/" + std::to_string(closedPipe[1]);
    const fs::path limited = dir.path / "limited";
    constexpr rlim_t kSizeLimit = 1000;
    struct Case {
        std::string name;
        std::string told;
        bool sizeLimit;
    };
    const Case cases[] = {
        {"/dev/full", "cannot write /dev/full: No space left on device", false},
        {pipeEnd, "cannot write " + pipeEnd + ": Broken pipe", false},
        {limited.string(), "cannot write " + limited.string() + ": File too large", true},
    };
    for (const Case& c : cases) {
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        if (c.sizeLimit) {
            const rlimit limit{kSizeLimit, before.rlim_max};
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        std::vector<std::string> told;
        {
            TraceFile file(c.name);
            told = traced(file, 100);
            EXPECT_TRUE(file.failed()) << c.name;
        }
        ::setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(told, std::vector<std::string>{c.told}) << c.name;
    }
    ::close(closedPipe[1]);
    // The short write went in: the file holds everything up to the limit.
    EXPECT_EQ(contents(limited), linesOf(100).substr(0, kSizeLimit));
}

TEST(TraceFile, ANameIsTheBytesTheUserGave)
{
    const ScratchDirectory dir;
    // Bytes that are no UTF-8, and the two replacement characters a decoder would make of them.
    const std::string raw = (dir.path / "tr\xFF\xFE.jsonl").string();
    const std::string replaced = (dir.path / "tr\xEF\xBF\xBD\xEF\xBF\xBD.jsonl").string();
    for (const std::string& name : {raw, replaced}) {
        TraceFile file(name);
        EXPECT_TRUE(traced(file, 1).empty());
    }
    EXPECT_EQ(contents(raw), linesOf(1));
    EXPECT_EQ(contents(replaced), linesOf(1));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}
#else
// A name in no ANSI code page: the file has the name's UTF-16 as given. (Lone
// surrogates, which Windows allows too, wine cannot put on a Linux disk; their
// way through the program's strings is tested with the conversion itself.)
TEST(TraceFile, ANameIsTheUtf16TheUserGave)
{
    const ScratchDirectory dir;
    const std::wstring wide = dir.path.wstring() + L"\\トレース.jsonl";
    {
        TraceFile file(options::utf8FromUtf16(std::u16string(wide.begin(), wide.end())));
        EXPECT_TRUE(traced(file, 1).empty());
    }
    EXPECT_EQ(contents(fs::path(wide)), linesOf(1));
}
#endif

TEST(TraceFile, ADirectoryIsRefusedWithTheSystemsReason)
{
    const ScratchDirectory dir;
    const TraceFile file(dir.path.string());
    EXPECT_EQ(file.refusal().rfind("cannot write trace file '", 0), 0u) << file.refusal();
}

}  // namespace
}  // namespace orvenna
