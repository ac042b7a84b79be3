/*
 * Starts the built programs as separate processes and judges them by exit status, output and the
 * files they leave behind. Each test prepares an environment and passes it to `run`, which waits
 * for the program and returns a Finished. The command line tests take the display away, so that an
 * answer shows the program needed no window to give it. The tests that need a real X server go
 * through xvfb-run, and the one that watches the disk points the user's directories into a
 * temporary tree.
 */
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "pulse_server.h"
#include "qstring_printer.h"

// The built programs, run as child processes the way a user starts them.
namespace {

// `status` is the exit code, or -1 after a crash, a timeout or a failed start. A normal exit gives
// 0 to 255, so -1 cannot be mistaken for one.
struct Finished {
    int status;
    QString out;
    QString err;
};

Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& workingDirectory = QString())
{
    QProcess process;
    // This replaces the child's whole environment: a variable removed from it is absent in the
    // child, even if the test has it.
    process.setProcessEnvironment(environment);
    // An empty directory leaves the child in the test's own working directory.
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    // The wait also fails at once when the program could not be started, so that case is reported
    // as "did not finish" too.
    if (!process.waitForFinished(120'000)) {
        process.kill();
        // Waits for the killed child to end before the QProcess is destroyed.
        process.waitForFinished();
        return {-1, {}, QStringLiteral("did not finish")};
    }
    // exitCode means something only after a normal exit.
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

class BadCommandLine : public ::testing::TestWithParam<QStringList> {};

// The X11 platform with no display to connect to.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Naming the platform overrides an inherited one such as offscreen, which would open windows
    // without a display.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

TEST_P(BadCommandLine, ExitsWithStatusTwoAndAMessageBeforeAnyWindow)
{
    // Without a display a window could not open: the refusal must come first.
    const Finished finished = run(ORVENNA_BINARY, GetParam(), withoutDisplay());
    // Status 1 would mean that the program had got as far as looking for a display.
    EXPECT_EQ(finished.status, 2) << finished.err;
    EXPECT_TRUE(finished.err.startsWith("orvenna: ")) << finished.err;
    EXPECT_TRUE(finished.out.isEmpty()) << finished.out;
}

// "25:00" has the shape of a time but an hour out of range, while "abc" has no such shape.
INSTANTIATE_TEST_SUITE_P(Program, BadCommandLine,
                         ::testing::Values(QStringList{"--rate", "0"}, QStringList{"--rate", "601"},
                                           QStringList{"--clock", "25:00"}, QStringList{"--clock", "abc"},
                                           QStringList{"--speed", "2"}));

TEST(Program, HelpNamesTheOptionsWithoutADisplay)
{
    const Finished finished = run(ORVENNA_BINARY, {"--help"}, withoutDisplay());
    EXPECT_EQ(finished.status, 0) << finished.err;
    EXPECT_TRUE(finished.out.contains("--clock")) << finished.out;
    EXPECT_TRUE(finished.out.contains("--rate")) << finished.out;
}

TEST(Program, PrintsItsVersionWithoutADisplay)
{
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const Finished finished = run(ORVENNA_BINARY, {option}, withoutDisplay());
        EXPECT_EQ(finished.status, 0) << finished.err;
        // The whole output is compared, so one extra line or a missing newline fails.
        EXPECT_EQ(finished.out, QStringLiteral("orvenna " ORVENNA_PROJECT_VERSION "\n")) << option;
    }
}

TEST(Program, WithoutADisplaySaysSoInOneLineAndExitsWithStatusOne)
{
    // ":0" only selects the case with DISPLAY set and is not passed on, as a real server might
    // answer there. The empty string leaves DISPLAY unset.
    for (const char* display : {":0", ""}) {
        QProcessEnvironment environment = withoutDisplay();
        // A display that does not exist: no X server listens on a path below an empty directory.
        QTemporaryDir noServer;
        environment.insert("TMPDIR", noServer.path());
        if (*display != '\0')
            environment.insert("DISPLAY", QStringLiteral("unix:%1/none").arg(noServer.path()));
        const Finished finished = run(ORVENNA_BINARY, {}, environment);
        EXPECT_EQ(finished.status, 1) << finished.err;
        EXPECT_TRUE(finished.err.startsWith("orvenna: ")) << finished.err;
        // Messages of Qt's own about the display would raise this count.
        EXPECT_EQ(finished.err.count('\n'), 1) << finished.err;
        EXPECT_TRUE(finished.out.isEmpty()) << finished.out;
    }
}

// Directories count as well as files, along with hidden entries and broken links, so even an empty
// directory left behind is found. A directory that does not exist gives an empty list.
QStringList filesBelow(const QString& directory)
{
    QStringList found;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

TEST(Program, WritesNothingToDiskWhileEveryCommandIsUsed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // "runtime" is created with the others but not watched, since the sound server's clients may
    // write there.
    const QStringList watched = {"home", "config", "cache", "data", "state", "work"};
    for (const QString& name : watched + QStringList{"runtime"})
        ASSERT_TRUE(QDir(root.path()).mkpath(name));
    // The XDG rules want the runtime directory open to its owner alone.
    QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", root.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
    environment.insert("XDG_CACHE_HOME", root.filePath("cache"));
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    environment.insert("XDG_STATE_HOME", root.filePath("state"));
    // A desktop session's runtime directory lives in memory; sound servers use it.
    environment.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A sound server of its own, so that the sounds reach one, as on a desktop.
    orvenna::desktop::PulseServer sound;
    ASSERT_TRUE(sound.start()) << "pulseaudio (package pulseaudio) did not start";
    environment.insert("PULSE_SERVER", sound.address());

    // The child starts in a watched directory, so a file written under a relative path is found
    // too.
    const Finished finished = run(ORVENNA_DESKTOP_DRIVE, {}, environment, root.filePath("work"));
    EXPECT_EQ(finished.status, 0) << finished.err;
    // The seven colour commands and one direct call each opened the dialog.
    EXPECT_TRUE(finished.out.contains("colour dialogs accepted: 8")) << finished.out;
    // Checked after the child has ended, which includes anything it writes while closing.
    for (const QString& name : watched)
        EXPECT_EQ(filesBelow(root.filePath(name)), QStringList()) << name.toStdString();
}

TEST(Program, ReturnEndsTheRealWindowOnAnXServer)
{
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run (package xvfb) is needed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // -a lets xvfb-run pick a free server number, so tests running side by side do not collide. It
    // passes on the status of the program it ran.
    const Finished finished = run(xvfbRun, {"-a", ORVENNA_DESKTOP_ENTER}, environment);
    EXPECT_EQ(finished.status, 0) << finished.err;
}

TEST(Program, AlwaysOnTopSetsTheWindowManagersStateOfTheSameWindow)
{
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run (package xvfb) is needed";
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // openbox reads and writes its settings below the home directory.
    environment.insert("HOME", home.path());
    // Without this variable the settings directory falls back to .config below HOME, which is the
    // temporary one.
    environment.remove("XDG_CONFIG_HOME");
    const Finished finished = run(xvfbRun, {"-a", ORVENNA_DESKTOP_ON_TOP}, environment);
    // The program returns a different status for each step that can fail, such as 4 when the state
    // never appears and 7 when it stays.
    EXPECT_EQ(finished.status, 0) << finished.err;
}

TEST(Program, AlwaysOnTopIsOfferedOnlyWhileTheWindowManagerListsTheState)
{
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run (package xvfb) is needed";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // With this argument the program plays the window manager itself and starts no openbox, so no
    // home directory has to be set up.
    const Finished finished = run(xvfbRun, {"-a", ORVENNA_DESKTOP_ON_TOP, "--window-manager-states"}, environment);
    EXPECT_EQ(finished.status, 0) << finished.err;
}

}  // namespace
