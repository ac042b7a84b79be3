// Under a window manager on a real X server: "always on top" from the board's
// context menu must put _NET_WM_STATE_ABOVE on the main window and take it off
// again, with the same X window staying mapped and the board unchanged. Starts
// openbox itself; any status but 0 says what went wrong.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "desktop/application.h"
#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/desktop_session.h"
#include "desktop/main_window.h"

using namespace orvenna::desktop;

namespace {

QString xprop(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xprop"), arguments);
    process.waitForFinished(10'000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool windowManagerRuns()
{
    return xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

QString windowState(WId window)
{
    return xprop({"-id", QString::number(window), "_NET_WM_STATE", "WM_STATE"});
}

int fail(int status, const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, detail.toLocal8Bit().constData());
    return status;
}

int check(DesktopSession& session)
{
    MainWindow& window = session.window();
    if (!QTest::qWaitForWindowExposed(&window, 20'000))
        return fail(3, "the window was never shown");
    const WId id = window.winId();
    const QImage board = window.boardWidget().grab().toImage();
    QAction& onTop = session.boardMenu().alwaysOnTop();

    onTop.trigger();
    if (!QTest::qWaitFor([&] { return windowState(id).contains("_NET_WM_STATE_ABOVE"); }, 10'000))
        return fail(4, "no _NET_WM_STATE_ABOVE after choosing always on top:", windowState(id));
    if (window.winId() != id || !windowState(id).contains("Normal"))
        return fail(5, "the window was replaced or unmapped:", windowState(id));
    if (window.boardWidget().grab().toImage() != board || !session.form().board().takeDirty().empty())
        return fail(6, "the board changed");

    onTop.trigger();
    if (!QTest::qWaitFor([&] { return !windowState(id).contains("_NET_WM_STATE_ABOVE"); }, 10'000))
        return fail(7, "_NET_WM_STATE_ABOVE stays after switching always on top off:", windowState(id));
    if (window.winId() != id || !windowState(id).contains("Normal"))
        return fail(8, "the window was replaced or unmapped:", windowState(id));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    const QString ready = scratch.filePath(QStringLiteral("ready"));
    // openbox announces itself on the root window before it has finished starting,
    // and a window mapped in that spell was now and then never exposed (7 runs in 24
    // with eight at once). It runs its --startup command once it is ready.
    QProcess openbox;
    openbox.start(QStringLiteral("openbox"),
                  {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), "touch '" + ready + "'"});
    if (!openbox.waitForStarted(10'000))
        return fail(2, "openbox (package openbox) did not start");
    QApplication app(argc, argv);
    if (!QTest::qWaitFor([&] { return QFile::exists(ready); }, 20'000) || !windowManagerRuns())
        return fail(2, "openbox never took over the display");
    configureApplication(app);
    int status = 1;
    {
        DesktopSession session(Options{});
        session.start();
        status = check(session);
    }
    openbox.terminate();
    openbox.waitForFinished(5'000);
    return status;
}
