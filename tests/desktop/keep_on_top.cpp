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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <xcb/xcb.h>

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

// Whether some client owns the WM_S0 selection: a window manager takes it once
// it manages the first screen.
bool windowManagerOwnsScreen(xcb_connection_t* display)
{
    static constexpr char kName[] = "WM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(display, xcb_intern_atom(display, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return false;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(display, xcb_get_selection_owner(display, atom->atom), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return owned;
}

// Waits, without Qt's event loop, until openbox owns the screen and has run its
// startup command, which it does once it has finished starting.
bool windowManagerReady(const QString& startupDone)
{
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool ready = false;
    while (!xcb_connection_has_error(display) && std::chrono::steady_clock::now() < deadline) {
        ready = windowManagerOwnsScreen(display) && QFile::exists(startupDone);
        if (ready)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    xcb_disconnect(display);
    return ready;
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
    // Qt's connection to the display reads the window manager's state when it is
    // made, and a window mapped while openbox still started was now and then never
    // exposed: the application is made only once openbox is ready.
    QProcess openbox;
    openbox.start(QStringLiteral("openbox"),
                  {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), "touch '" + ready + "'"});
    if (!openbox.waitForStarted(10'000))
        return fail(2, "openbox (package openbox) did not start");
    if (!windowManagerReady(ready))
        return fail(2, "openbox never took over the display");
    QApplication app(argc, argv);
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
