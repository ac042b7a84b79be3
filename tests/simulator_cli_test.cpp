/*
 * Runs the simulator as a command and judges it by exit status, standard output and error text.
 * The first tests cover refused arguments, the version and faulty scenario files. The later ones
 * write a scenario or choose a train, run for a short simulated time and read the trace, which has
 * one JSON object per handler run: h names the handler, d and t give day and time, set, state and
 * fx hold what it did.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_simulator.h"

namespace orvenna {
namespace {

using support::Result;
using support::runSimulator;
using support::scenarioFile;
using support::traceLines;

TEST(SimulatorCommandLine, RejectsBadArgumentsWithStatusTwoBeforeRunning)
{
    // Besides malformed values the list holds combinations that are refused though each option is
    // known, such as --for together with --until, or --timetable together with --seed.
    const char* cases[] = {
        "",
        "--start 7:00 --for 1s",
        "--start 07:00:00",
        "--start 07:00:00 --for 1s --until 08:00:00",
        "--start 07:00:00 --for 5x",
        "--start 07:00:00 --for 2500ms",
        "--start 07:00:00 --for 1s --train 999",
        "--start 07:00:00 --for 1s --seed -1",
        "--start 24:00:00 --for 1s",
        "--start 07:00:00 --for 1s --frobnicate",
        "--dump-board --start 07:00:00",
        "--timetable",
        "--timetable 999",
        "--timetable 405 --seed 2",
        "--timetable 405 --lang fr",
        "--timetable 405 --lang en --seed 2",
        "--start 07:00:00 --for 1s --timetable 405",
        "--start 07:00:00 --for 1s --trace /nonexistent/dir/trace.jsonl",
    };
    for (const char* args : cases) {
        const Result r = runSimulator(args);
        EXPECT_EQ(r.status, 2) << args;
        // Empty output shows that no trace line was written before the arguments were refused.
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_NE(r.err.find("orvenna-sim: "), std::string::npos) << args << ": " << r.err;
    }
}

TEST(SimulatorCommandLine, PrintsItsVersionAndExits)
{
    // --version wins over every other argument, as --help does.
    for (const char* args : {"--version", "--start 07:00:00 --for 1d --version"}) {
        const Result r = runSimulator(args);
        EXPECT_EQ(r.status, 0) << args;
        // The macro is joined to its neighbours while compiling, so the build has to define it as
        // a string literal.
        EXPECT_EQ(r.out, "orvenna-sim " ORVENNA_PROJECT_VERSION "\n") << args;
        EXPECT_EQ(r.err, "") << args;
    }
}

TEST(SimulatorCommandLine, NamesTheScenarioLineThatIsWrong)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"07:00:01 menu mnu405\n07:00:02 menu mnu999\n", 2},
        {"# a comment\n\n+5s click Label999\n", 3},
        {"+5s colour 0x12345\n", 1},
        {"+5s colour sys:ButtonFace\n", 1},
        {"7:00 menu mnu405\n", 1},
        {"+5q menu mnu405\n", 1},
        {"+5s msgbox-wait forever\n", 1},
        {"+5s click-at 10 y\n", 1},
        {"+5s clock 25:00:00\n", 1},
        {"+5s menu sepa1\n", 1},
        {"+5s dance\n", 1},
        {"+5s\n", 1},
    };
    for (const Case& c : cases) {
        const std::string file = scenarioFile("bad", c.text);
        const Result r = runSimulator("--start 07:00:00 --for 1m --scenario " + file);
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_TRUE(r.out.empty()) << c.text;
        // rfind with position 0 matches only at the very start, so the message must begin with
        // file and line, as in "file:2: ".
        EXPECT_EQ(r.err.rfind(file + ":" + std::to_string(c.line) + ": ", 0), 0u) << c.text << " gave " << r.err;
        std::filesystem::remove(file);
    }
}

TEST(SimulatorTrace, OneLinePerHandlerRunWithItsChangesStateAndPlatformCalls)
{
    // Three seconds from 07:25:58 are enough to cross 07:26:00, the minute of the arrival at
    // Shin-Yokohama.
    const Result run = runSimulator("--start 07:25:58 --for 3s --train 405");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = traceLines(run.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0]["h"], "Form_Load");
    EXPECT_EQ(lines[0]["t"], "07:25:58.000");
    EXPECT_EQ(lines[1]["h"], "mnu405_Click");
    EXPECT_EQ(lines[1]["set"]["Label20.Caption"], "こだま405号新大阪行き");
    EXPECT_EQ(lines[1]["set"]["Timer1.Enabled"], true);
    EXPECT_EQ(lines[1]["state"]["nowMinute"], 445);
    EXPECT_EQ(lines[1]["set"]["Label5.Caption"], "07:25:58");
    // Points into lines, so lines must stay alive and unchanged while arrival is used.
    const nlohmann::json* arrival = nullptr;
    for (const auto& line : lines)
        if (line["h"] == "Timer1_Timer" && line["t"] == "07:26:00.000")
            arrival = &line;
    ASSERT_NE(arrival, nullptr);
    EXPECT_EQ((*arrival)["d"], 0);
    EXPECT_EQ((*arrival)["set"]["Label7.ForeColor"], "0x00FF00");
    EXPECT_EQ((*arrival)["set"]["Timer4.Enabled"], true);
    EXPECT_EQ((*arrival)["state"]["stopStation"], "新横浜");
    EXPECT_EQ((*arrival)["state"]["markerPos"], 448);
    // The marker placed from the previous tick's 447: (669 - 447) x 43.933 + 450, as a float.
    EXPECT_EQ((*arrival)["set"]["Label37.Left"].get<double>(), 10203.126);
    EXPECT_TRUE((*arrival)["fx"].empty());
}

TEST(SimulatorTrace, ADialogsHandlerReportsAfterTheTimersThatRanWhileItWasOpen)
{
    // The box opened at 07:00:01 stays open for 3 seconds, so its handler finishes at 07:00:04.
    // The second visit has to name that time.
    const std::string file = scenarioFile("toilet", "07:00:01 msgbox-wait 3s\n+0s menu mntoile\n+10s menu mntoile\n");
    const Result r = runSimulator("--start 07:00:00 --for 20s --scenario " + file);
    std::filesystem::remove(file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = traceLines(r.out);
    std::vector<const nlohmann::json*> toilet;
    for (const auto& line : lines)
        if (line["h"] == "mntoile_Click")
            toilet.push_back(&line);
    ASSERT_EQ(toilet.size(), 2u);
    const auto& first = *toilet[0];
    // t is the time the handler started, while its place in the trace follows from when it
    // finished. That is why lines with later times can stand before it.
    EXPECT_EQ(first["t"], "07:00:01.000");
    EXPECT_EQ(first["fx"][0]["msgbox"], "今回　初めてです");
    EXPECT_EQ(first["state"]["lastToiletTime"], "07:00:04");
    // Timers that ran while the box was open come first and keep their own changes.
    bool sparklesBefore = false;
    for (const auto& line : lines) {
        // Compares addresses, not contents, to stop at this very line of the trace.
        if (&line == toilet[0])
            break;
        // Comparing the times as text works because they have a fixed width with leading zeros and
        // fall on the same day.
        if (line["h"] == "Timer13_Timer" && line["t"] > "07:00:01.000")
            sparklesBefore = true;
    }
    EXPECT_TRUE(sparklesBefore);
    EXPECT_EQ(first["set"].size(), 0u);
    EXPECT_EQ((*toilet[1])["fx"][0]["msgbox"].get<std::string>().rfind("前回は、07:00:04にしました。", 0), 0u);
}

TEST(SimulatorRun, UntilEarlierThanTheStartMeansTheNextDayAndClockActionsSetTheTime)
{
    const std::string file = scenarioFile("clock", "+2s clock 10:00:00\n");
    // From 23:59:58 to 00:00:03 is 5 seconds of running. The scenario sets the clock after 2 of
    // them, and the remaining 3 still run, which gives a last tick at 10:00:03 rather than a stop
    // at the set time.
    const Result r = runSimulator("--start 23:59:58 --until 00:00:03 --train 435 --scenario " + file);
    std::filesystem::remove(file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = traceLines(r.out);
    ASSERT_FALSE(lines.empty());
    std::string lastTick;
    int lastDay = -1;
    // Overwrites on each match, so the last tick remains. The starting day of -1 cannot pass for a
    // real one.
    for (const auto& line : lines)
        if (line["h"] == "Timer3_Timer") {
            lastTick = line["t"];
            lastDay = line["d"];
        }
    // Two seconds in, the clock reads 00:00:00 of day 1 and is set to 10:00 of that day.
    EXPECT_EQ(lastTick, "10:00:03.000");
    EXPECT_EQ(lastDay, 1);
}

TEST(SimulatorRun, EndsWhenTheProgramEnds)
{
    // The menu action at +10s lies beyond the end of the program, so the click has to be the last
    // line of the trace although the run was asked to last an hour.
    const std::string file = scenarioFile("end", "+3s click Command1\n+10s menu mnu405\n");
    const Result r = runSimulator("--start 07:00:00 --for 1h --scenario " + file);
    std::filesystem::remove(file);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = traceLines(r.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["h"], "Command1_Click");
    EXPECT_EQ(lines.back()["fx"][0]["quit"], true);
    EXPECT_EQ(lines.back()["t"], "07:00:03.000");
}

}  // namespace
}  // namespace orvenna
