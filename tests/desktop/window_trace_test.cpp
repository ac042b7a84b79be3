#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "qstring_printer.h"

// The real window and the simulator, each run as a child process, over the same
// span of the same ride.
namespace {

struct TracedRun {
    QString time;  // "07:30:01.200"
    QString handler;
    bool operator==(const TracedRun&) const = default;
};

// The runs of handlers that draw no random numbers: whether the others change
// anything, and so are written at all, depends on their draws, which the window
// takes from the system and the simulator from its seed.
QList<TracedRun> undrawnRuns(const QByteArray& trace, const QString& before)
{
    const QSet<QString> undrawn = {"Form_Load", "mnu405_Click", "Timer1_Timer", "Timer4_Timer", "Timer9_Timer"};
    QList<TracedRun> runs;
    for (const QByteArray& line : trace.split('\n')) {
        const QJsonObject run = QJsonDocument::fromJson(line).object();
        const QString time = run.value("t").toString();
        if (run.isEmpty() || time >= before)
            continue;
        if (undrawn.contains(run.value("h").toString()))
            runs.append({time, run.value("h").toString()});
    }
    return runs;
}

QString lastTime(const QByteArray& trace)
{
    QString last;
    for (const QByteArray& line : trace.split('\n')) {
        const QJsonObject run = QJsonDocument::fromJson(line).object();
        if (!run.isEmpty())
            last = run.value("t").toString();
    }
    return last;
}

// Waits, two minutes at most, until the running window has traced a run at
// `time` or later; false if the window ends or the time never comes.
bool traceReaches(QProcess& window, const QString& traceFile, const QString& time)
{
    QFile file(traceFile);
    QByteArray unfinished;  // the last line, until its end is written
    QDeadlineTimer deadline(120'000);
    while (!deadline.hasExpired()) {
        if (window.waitForFinished(100))
            return false;
        if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
            continue;
        unfinished += file.readAll();
        const qsizetype lineEnd = unfinished.lastIndexOf('\n');
        if (lineEnd < 0)
            continue;
        if (lastTime(unfinished.left(lineEnd)) >= time)
            return true;
        unfinished.remove(0, lineEnd + 1);
    }
    return false;
}

TEST(WindowTrace, ATraceFileThatCannotBeWrittenIsRefusedBeforeAnyWindow)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(ORVENNA_BINARY, {"--trace", "/nonexistent/directory/window.trace"});
    ASSERT_TRUE(window.waitForFinished(60'000));
    EXPECT_EQ(window.exitCode(), 2);
    EXPECT_EQ(window.readAllStandardError(),
              "orvenna: cannot write trace file '/nonexistent/directory/window.trace': No such file or directory\n");
}

TEST(WindowTrace, TheWindowAtTheHighestRateRunsTheHandlersOfTheSimulatedRideInTheSameOrder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString traceFile = root.filePath("window.trace");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", root.path());
    environment.insert("XDG_RUNTIME_DIR", root.path());

    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(ORVENNA_BINARY, {"--rate", "600", "--train", "405", "--clock", "07:30:00", "--trace", traceFile});
    ASSERT_TRUE(window.waitForStarted());
    // Once the trace has reached an hour of the ride (six real seconds at this
    // rate), the window is ended from outside, as a launcher would, with every
    // line so far in the file.
    EXPECT_TRUE(traceReaches(window, traceFile, "08:30:00.000")) << window.readAllStandardError().toStdString();
    window.terminate();
    window.waitForFinished();
    EXPECT_FALSE(window.readAllStandardError().contains("cannot keep up"));

    QFile file(traceFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray windowTrace = file.readAll();
    // Runs at the last moment may be cut off by the end.
    const QString end = lastTime(windowTrace);
    ASSERT_GE(end, "08:30:00.000") << "the window ended before it had ridden an hour";

    QProcess simulator;
    simulator.start(ORVENNA_SIM, {"--start", "07:30:00", "--until", end.left(8), "--train", "405"});
    ASSERT_TRUE(simulator.waitForFinished(60'000));
    ASSERT_EQ(simulator.exitCode(), 0);
    const QByteArray simulatedTrace = simulator.readAllStandardOutput();

    const QList<TracedRun> got = undrawnRuns(windowTrace, end.left(8));
    const QList<TracedRun> expected = undrawnRuns(simulatedTrace, end.left(8));
    EXPECT_EQ(got.size(), expected.size());
    const auto [mine, theirs] = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (mine != got.end() && theirs != expected.end())
        ADD_FAILURE() << "run " << mine - got.begin() << ": " << mine->time << " " << mine->handler << " instead of "
                      << theirs->time << " " << theirs->handler;
    // The scroller ran all along: the lists held against each other are not empty.
    const auto scrolls = std::count_if(got.begin(), got.end(), [](const TracedRun& r) { return r.handler == "Timer9_Timer"; });
    EXPECT_GT(scrolls, 10'000);
}

}  // namespace
