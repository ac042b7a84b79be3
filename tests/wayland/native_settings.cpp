// Under a Wayland compositor, with no X display: the window runs natively, and
// what Wayland cannot honour is said, not silently dropped. "Always on top" is
// disabled with a tooltip that says why, in the board's language, and shows
// unchosen while the rider's settings keep it chosen for a desktop that can;
// the windows' places are neither used nor written over. Usage:
// orvenna-wayland-native SETTINGS_FILE, the file holding always on top and the
// board's place; any status but 0 says what went wrong.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <optional>

#include "desktop/application.h"
#include "desktop/board_context_menu.h"
#include "desktop/desktop_session.h"
#include "desktop/main_window.h"
#include "desktop/window_system_abilities.h"
#include "desktop/window_system_start.h"
#include "settings/settings_store.h"

using namespace orvenna::desktop;
using orvenna::language::Language;

namespace {

int fail(int status, const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "%s %s\n", what, detail.toUtf8().constData());
    return status;
}

QString fileText(const char* file)
{
    QFile f(QString::fromLocal8Bit(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

int check(DesktopSession& session, const char* file)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return fail(3, "not on Wayland but on", QGuiApplication::platformName());
    if (!QTest::qWaitForWindowExposed(&session.window(), 20'000))
        return fail(4, "the window was never shown");
    const struct {
        Language language;
        QString why;
    } languages[] = {
        {Language::Japanese, QStringLiteral("Wayland では、プログラムが窓を常に手前に置くことはできません。")},
        {Language::English, QStringLiteral("On Wayland a program cannot keep its windows on top.")},
    };
    BoardContextMenu& menu = session.boardMenu();
    for (const auto& language : languages) {
        menu.showLanguage(language.language);
        const QAction& onTop = menu.alwaysOnTop();
        if (onTop.isEnabled() || onTop.isChecked() || onTop.toolTip() != language.why)
            return fail(5, "always on top is offered or chosen, or says:", onTop.toolTip());
    }
    if (placesWindows())
        return fail(6, "the program takes itself to place windows on Wayland");
    // Another setting written makes the whole file written: the rider's
    // choices that Wayland cannot honour stay in it as they were.
    menu.announceNarration().trigger();
    const QString written = fileText(file);
    if (!written.contains(QStringLiteral("announce_narration")) || !written.contains(QStringLiteral("always_on_top = true")) ||
        !written.contains(QStringLiteral("position.board = 100,60")))
        return fail(7, "the settings file lost what Wayland cannot honour:\n", written);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return fail(2, "usage: orvenna-wayland-native SETTINGS_FILE");
    const char* file = argv[1];
    std::optional<QApplication> app;
    {
        const WindowSystemStart start(argc, argv);
        app.emplace(argc, argv);
    }
    configureApplication(*app);
    orvenna::settings::SettingsStore store(file, [](std::string_view warning) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(warning.size()), warning.data());
    });
    DesktopSession session(Options{});
    session.keepSettingsIn(store);
    session.start();
    return check(session, file);
}
