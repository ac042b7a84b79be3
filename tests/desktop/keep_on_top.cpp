// Under a window manager on a real X server: "always on top" from the board's
// context menu must put _NET_WM_STATE_ABOVE on the main window and take it off
// again, with the same X window staying mapped and the board unchanged; the
// companion must open with its frame off the board's. Starts openbox itself;
// any status but 0 says what went wrong.
//
// With --window-manager-states, no window manager runs: the test itself plays
// one on the root window, listing the states it supports or not, and the item
// must be offered exactly while _NET_WM_STATE_ABOVE is listed by a window
// manager that runs, and otherwise be disabled and say why in the board's language.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "desktop/application.h"
#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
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

xcb_atom_t atomNamed(xcb_connection_t* display, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(display, xcb_intern_atom(display, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// What a window manager would have put on the root window: the root as its
// own check window, and the states it lists; or nothing of it.
void playWindowManager(xcb_connection_t* display, bool runs, const std::vector<const char*>& states)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const xcb_atom_t check = atomNamed(display, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t supported = atomNamed(display, "_NET_SUPPORTED");
    if (!runs) {
        xcb_delete_property(display, root, check);
    } else {
        xcb_change_property(display, XCB_PROP_MODE_REPLACE, root, check, XCB_ATOM_WINDOW, 32, 1, &root);
        std::vector<xcb_atom_t> atoms;
        for (const char* state : states)
            atoms.push_back(atomNamed(display, state));
        xcb_change_property(display, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
    }
    xcb_flush(display);
}

int checkStates(DesktopSession& session)
{
    struct Case {
        bool runs;
        std::vector<const char*> states;
        bool offered;
    };
    const Case cases[] = {
        {false, {}, false},
        {true, {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"}, false},
        {true, {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"}, true},
        // A window manager that ended and left its list behind.
        {false, {}, false},
    };
    const struct {
        orvenna::language::Language language;
        QString why;
    } languages[] = {
        {orvenna::language::Language::Japanese,
         QStringLiteral("このデスクトップのウィンドウマネージャーは、窓を常に手前に置くことができません。")},
        {orvenna::language::Language::English, QStringLiteral("This desktop's window manager cannot keep windows on top.")},
    };
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    BoardContextMenu& menu = session.boardMenu();
    QAction& onTop = menu.alwaysOnTop();
    int status = 0;
    for (const auto& language : languages) {
        menu.showLanguage(language.language);
        for (const Case& c : cases) {
            playWindowManager(display, c.runs, c.states);
            // Asked again as the menu opens.
            onTop.setChecked(c.offered);
            menu.menu().popup(QPoint(10, 10));
            QTest::qWait(0);
            const bool shown = menu.menu().isVisible();
            menu.menu().hide();
            const QString expectedWhy = c.offered ? QString() : language.why;
            if (!shown || onTop.isEnabled() != c.offered || onTop.toolTip() != (c.offered ? onTop.text() : expectedWhy) ||
                onTop.isChecked() != c.offered) {
                std::fprintf(stderr, "window manager runs %d, %zu states: offered %d, tooltip \"%s\", checked %d\n",
                             c.runs, c.states.size(), onTop.isEnabled(), onTop.toolTip().toUtf8().constData(),
                             onTop.isChecked());
                status = 9;
            }
        }
    }
    xcb_disconnect(display);
    return status;
}

QString shown(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The companion opens with its frame, title bar included, off the board's.
int checkCompanionBeside(DesktopSession& session)
{
    session.boardMenu().openCompanion().trigger();
    CompanionWindow& companion = session.companion();
    if (!QTest::qWaitForWindowExposed(&companion, 20'000))
        return fail(10, "the companion was never shown");
    // Framed once the window manager has put its title bar around it.
    if (!QTest::qWaitFor([&] { return companion.frameGeometry().top() < companion.geometry().top(); }, 10'000))
        return fail(11, "the companion was never framed:", shown(companion.frameGeometry()));
    const QRect board = session.window().frameGeometry();
    if (companion.frameGeometry().intersects(board))
        return fail(12, "the companion's frame lies over the board's:",
                    shown(companion.frameGeometry()) + " over " + shown(board));
    return 0;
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
    return checkCompanionBeside(session);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--window-manager-states") == 0) {
        QApplication app(argc, argv);
        configureApplication(app);
        DesktopSession session(Options{});
        session.start();
        return checkStates(session);
    }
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
