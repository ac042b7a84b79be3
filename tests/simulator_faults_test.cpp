// The simulator facing input it cannot use (files that are no scenario, words
// that would garble a terminal, message boxes that outlast the run) and output
// it cannot write.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "support/run_simulator.h"

namespace orvenna {
namespace {

using support::runSimulator;
using support::scenarioFile;
using support::traceLines;

// A scenario that cannot block the run: a FIFO nobody writes to would hang the
// run for good, so the run is bounded, and a hang fails as a killed run.
const std::string kBounded = "timeout 20 ";

TEST(SimulatorScenarioFile, WhatIsNoReadableRegularFileIsRefusedBeforeAnythingRuns)
{
    const auto dir = std::filesystem::temp_directory_path() / ("orvenna-scenarios-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = (dir / "locked").string();
    std::ofstream(locked) << "+1s menu mnu405\n";
    // Without permission bits an ordinary user cannot open the file but root still can, so this
    // case alone carries the asUser prefix. The text goes in first because a later open for
    // writing would be refused as well.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const std::string huge = (dir / "huge").string();
    std::ofstream{huge};
    // Extending the empty file sets its size to one MiB past the 16 MiB limit without writing that
    // much data.
    std::filesystem::resize_file(huge, 17 * 1024 * 1024);
    // Root reads every file: the locked one is tried by an ordinary user then.
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    struct Case {
        std::string file;
        std::string what;
        std::string prefix;
    };
    const Case cases[] = {
        {dir.string(), "is a directory", ""},
        {"/dev/zero", "is a device", ""},
        {fifo, "is a FIFO", ""},
        {locked, "Permission denied", asUser},
        {huge, "larger than 16 MiB", ""},
        {(dir / "missing").string(), "No such file or directory", ""},
    };
    for (const Case& c : cases) {
        // timeout stands first so that it bounds setpriv too. It exits with 124 when the time is
        // up, so a hang fails the check for status 2 instead of stalling the tests.
        const auto r = runSimulator("--start 07:00:00 --for 1s --scenario " + c.file, kBounded + c.prefix);
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_TRUE(r.out.empty()) << c.file << ": something ran";
        EXPECT_EQ(r.err, c.file + ": " + c.what + "\n");
    }
    // Deleting needs write permission on the directory, not on the file, so the locked file needs
    // no permissions back.
    std::filesystem::remove_all(dir);
}

TEST(SimulatorScenarioFile, AByteOrderMarkAtTheStartIsNoPartOfTheFirstLine)
{
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \xBF
    // would swallow the 07 of the time.
    const std::string file = scenarioFile("bom", "\xEF\xBB\xBF" "07:00:01 menu mnu405\n");
    const auto r = runSimulator("--start 07:00:00 --for 2s --scenario " + file);
    std::filesystem::remove(file);
    ASSERT_EQ(r.status, 0) << r.err;
    bool chosen = false;
    for (const auto& line : traceLines(r.out))
        chosen = chosen || line["h"] == "mnu405_Click";
    EXPECT_TRUE(chosen);
}

// Each bad word as the message shows it, written out by hand.
TEST(SimulatorMessages, EchoAShortPrefixOfTheBadWordWithControlsAndBadBytesEscaped)
{
    const std::string a31(31, 'a');
    struct Case {
        std::string line;
        std::string shown;
    };
    // The bad bytes include an overlong form (C0 AF), a character cut short (E7 99) and valid
    // UTF-8 for a control (C2 9B) or a change of text direction (E2 80 AE). A backslash becomes
    // \x5C, so a typed escape cannot pass for a real one. The limit is 32 characters, not bytes:
    // 31 a's leave room for 発, whose three bytes count once. The length 14 keeps the NUL, which
    // would otherwise end the string.
    const Case cases[] = {
        {"+1s menu ab\x1B]0;title\x07", "no menu command named 'ab\\x1B]0;title\\x07'"},
        {std::string("+1s menu mnu\0x", 14), "no menu command named 'mnu\\x00x'"},
        {"+1s menu \xFF\xFE" "ab", "no menu command named '\\xFF\\xFEab'"},
        {"+1s menu \xC0\xAF", "no menu command named '\\xC0\\xAF'"},
        {"+1s menu \xE7\x99", "no menu command named '\\xE7\\x99'"},
        {"+1s menu 発車", "no menu command named '発車'"},
        {"+1s menu \xC2\x9B" "31m", "no menu command named '\\xC2\\x9B31m'"},
        {"+1s menu a\\b", "no menu command named 'a\\x5Cb'"},
        {"+1s menu " + a31 + "発車", "no menu command named '" + a31 + "発…'"},
        {"+1s menu " + std::string(2'000'000, 'x'), "no menu command named '" + std::string(32, 'x') + "…'"},
        {"+1s dance\x1B[2J", "unknown action 'dance\\x1B[2J'"},
        {"\xEF\xBB\xBF" "07:00:00 menu mnu405", "bad time '\\xEF\\xBB\\xBF07:00:00' (use HH:MM:SS[.mmm] or +DURATION)"},
        {"+1\xE2\x80\xAEs menu mnu405", "bad delay '+1\\xE2\\x80\\xAEs' (use +30s, +5m, +1h, +1d)"},
    };
    for (const Case& c : cases) {
        // The second line: a byte-order mark there is no mark but part of a word.
        const std::string file = scenarioFile("echo", "# the bad line comes next\n" + c.line + "\n");
        const auto r = runSimulator("--start 07:00:00 --for 1m --scenario " + file);
        std::filesystem::remove(file);
        EXPECT_EQ(r.status, 2);
        // The path and the 2 show that comment lines count towards the line number.
        EXPECT_EQ(r.err, file + ":2: " + c.shown + "\n");
    }
}

TEST(SimulatorMessages, BadArgumentsAreEchoedEscapedToo)
{
    // A shell expands the arguments, so printf puts a real escape byte (octal 033, hex 1B) into
    // the time.
    const auto r = runSimulator("--start $(printf '07:00\\033[2J') --for 1s");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "orvenna-sim: --start takes a time HH:MM:SS, not '07:00\\x1B[2J'");
}

TEST(SimulatorRun, EndsOnTimeWithAMessageBoxStillOpen)
{
    // The box asks for two hours from 07:00:01, far past the end at 07:00:10, so the run has to
    // stop while the click handler is still waiting in it.
    const std::string file = scenarioFile("long-box", "07:00:01 msgbox-wait 2h\n+0s menu mntoile\n");
    for (const char* length : {"--for 10s", "--until 07:00:10"}) {
        const auto r = runSimulator("--start 07:00:00 " + std::string(length) + " --scenario " + file);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto lines = traceLines(r.out);
        ASSERT_FALSE(lines.empty());
        std::string last;
        for (const auto& line : lines) {
            EXPECT_NE(line["h"], "mntoile_Click") << length << ": its box never closed";
            last = line["t"];
        }
        EXPECT_EQ(last, "07:00:10.000") << length << ": the timers run while the box is open, up to the end";
    }
    std::filesystem::remove(file);
}

TEST(SimulatorOutput, EveryLostWriteGivesOneLineAndStatusOne)
{
    const std::string full = "No space left on device";
    const std::string closed = "Bad file descriptor";
    struct Case {
        std::string args;
        std::string where;
        std::string why;
    };
    // These redirections also rely on the shell. Writing to /dev/full fails with "No space left on
    // device", and >&- starts the program with its output closed. The runs differ in length
    // because a short output may sit in a buffer until the final flush, while a long one fails
    // midway.
    const Case cases[] = {
        {"--help >/dev/full", "standard output", full},
        {"--help >&-", "standard output", closed},
        {"--dump-board >/dev/full", "standard output", full},
        {"--version >/dev/full", "standard output", full},
        {"--timetable 405 >/dev/full", "standard output", full},
        {"--start 07:00:00 --for 1h --train 405 --trace /dev/full", "/dev/full", full},
        {"--start 07:00:00 --for 1h --train 405 >/dev/full", "standard output", full},
        {"--start 07:00:00 --for 1s >/dev/full", "standard output", full},
        {"--start 07:00:00 --for 1h >&-", "standard output", closed},
    };
    for (const Case& c : cases) {
        const auto r = runSimulator(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        // An hour of trace meets the same failure many times, yet the exact comparison allows a
        // single line.
        EXPECT_EQ(r.err, "orvenna-sim: cannot write " + c.where + ": " + c.why + "\n") << c.args;
    }
}

// Each program of the suite writes its trace through the same file; these are
// its faults as the simulator meets them, run through the shell as a user would.
struct TraceDirectory {
    TraceDirectory() : path(test::uniqueTempPath("orvenna-sim-trace")) { std::filesystem::create_directory(path); }
    ~TraceDirectory() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

std::string contents(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kRide = "--start 07:25:00 --for 10m --train 405";

TEST(SimulatorOutput, ATraceFifoThatNoProgramReadsIsRefusedAtOnce)
{
    const TraceDirectory dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto r = runSimulator(kRide + " --trace " + fifo, kBounded);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "orvenna-sim: cannot write trace file '" + fifo + "': no program reads from it\n");
}

TEST(SimulatorOutput, ATraceFifoWithAReaderGetsTheWholeTrace)
{
    const auto direct = runSimulator(kRide);
    ASSERT_EQ(direct.status, 0);
    ASSERT_GT(direct.out.size(), std::size_t{100'000}) << "more than the FIFO holds at once";
    const TraceDirectory dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string got = dir.file("got");
    // The reader holds the FIFO open (for reading and writing, which never waits)
    // before the simulator starts, and takes as many bytes as the trace has.
    const test::ProgramRun run = test::runCommand(
        "exec 3<>" + fifo + "; head -c " + std::to_string(direct.out.size()) + " <&3 >" + got + " & " + kBounded +
        test::shellQuoted(ORVENNA_SIM) + " " + kRide + " --trace " + fifo + "; status=$?; wait; exit $status");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(contents(got), direct.out);
}

TEST(SimulatorOutput, ATraceFileIsNamedByTheBytesGiven)
{
    const TraceDirectory dir;
    // No UTF-8: a decoder would make two U+FFFD of these bytes.
    const std::string name = dir.file("tr\xFF\xFE.jsonl");
    const auto r = runSimulator(kRide + " --trace " + test::shellQuoted(name));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contents(name).empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("tr\xEF\xBF\xBD\xEF\xBF\xBD.jsonl")));
}

// A reader that goes away, or the file size limit: a lost write, told once, never a signal.
TEST(SimulatorOutput, AClosedPipeOrAFileSizeLimitIsALostWriteAndNoSignal)
{
    // What the test process inherited must not decide it: the child gets the usual SIGPIPE.
    std::signal(SIGPIPE, SIG_DFL);
    const TraceDirectory dir;
    const std::string err = dir.file("err"), status = dir.file("status"), limited = dir.file("limited");
    const std::string sim = test::shellQuoted(ORVENNA_SIM);
    struct Case {
        std::string command;
        std::string told;
    };
    const Case cases[] = {
        {"{ " + sim + " " + kRide + " 2>" + err + "; echo $? >" + status + "; } | head -c 100 >/dev/null",
         "orvenna-sim: cannot write standard output: Broken pipe\n"},
        {"ulimit -f 1; " + sim + " " + kRide + " --trace " + limited + " 2>" + err + "; echo $? >" + status,
         "orvenna-sim: cannot write " + limited + ": File too large\n"},
    };
    for (const Case& c : cases) {
        test::runCommand(c.command);
        EXPECT_EQ(contents(status), "1\n") << c.command;
        EXPECT_EQ(contents(err), c.told) << c.command;
    }
}

}  // namespace
}  // namespace orvenna
