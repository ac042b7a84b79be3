/*
 * Wraps the start of the Qt application: the constructor picks the platforms and installs
 * handle(), which holds platform messages back or ends the program on a fatal one. The destructor
 * undoes both and replays what is still of interest. The object must be made before the
 * QGuiApplication and destroyed after that has been constructed, since only then is the started
 * platform's name known. Only one may live at a time, because passOn and held are shared globals.
 */
#include "desktop/window_system_start.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace orvenna::desktop {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// Owns copies of the category and text, since the context's pointers need not outlive the handler
// call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;

bool fromPlatform(const char* category)
{
    return category != nullptr && QByteArray(category).startsWith("qt.qpa");
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The platform's own words come first; Qt's closing advice is only a fallback.
        const QString reason = held.empty() ? message.section(QLatin1Char('\n'), 0, 0) : held.front().text;
        std::fprintf(stderr, "orvenna: %s\n", reason.trimmed().toLocal8Bit().constData());
        std::fflush(stderr);
        // Leaves without destructors or exit handlers, which would run on a half-started
        // application.
        std::_Exit(kNoWindowSystem);
    }
    if (fromPlatform(context.category)) {
        held.push_back({type, context.category, message});
        return;
    }
    passOn(type, context, message);
}

bool namesPlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0)
            return true;
    return false;
}

// A message of a platform tried before the one that started: in the
// platform's own category ("qt.qpa.xcb" for "xcb"), or the plugin loader's
// about that platform's plugin.
bool fromPlatformGivenUp(const HeldMessage& message, const QByteArray& platforms, const QString& started)
{
    // Order matters: with "xcb;wayland" and wayland started, a "qt.qpa.xcb" message matches at the
    // first entry and is dropped; with xcb started, the first entry ends the search and nothing is
    // dropped.
    for (const QByteArray& tried : platforms.split(';')) {
        if (QString::fromLatin1(tried) == started)
            return false;
        if (message.category == "qt.qpa." + tried ||
            (message.category == "qt.qpa.plugin" &&
             message.text.contains(QLatin1Char('"') + QString::fromLatin1(tried) + QLatin1Char('"'))))
            return true;
    }
    return false;
}

}  // namespace

QByteArray platformsToTry(const WindowSystemsNamed& named)
{
    if (named.platformChosen)
        return {};
    if (named.xDisplay)
        return named.waylandDisplay ? "xcb;wayland" : "xcb";
    return named.waylandDisplay ? "wayland" : QByteArray();
}

WindowSystemStart::WindowSystemStart(int argc, char** argv)
    : platforms_(platformsToTry({.platformChosen = !qEnvironmentVariableIsEmpty(kPlatformVariable) ||
                                                   namesPlatform(argc, argv),
                                 .xDisplay = !qEnvironmentVariableIsEmpty("DISPLAY"),
                                 .waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")}))
{
    passOn = qInstallMessageHandler(handle);
    if (!platforms_.isEmpty())
        qputenv(kPlatformVariable, platforms_);
}

WindowSystemStart::~WindowSystemStart()
{
    // Removed only if set here, so a platform the user chose in the environment stays for child
    // processes.
    if (!platforms_.isEmpty())
        qunsetenv(kPlatformVariable);
    // The former handler returns before the replay, so that messages arriving from now on are no
    // longer held.
    qInstallMessageHandler(passOn);
    const QString started = QGuiApplication::platformName();
    for (const HeldMessage& message : std::exchange(held, {})) {
        if (fromPlatformGivenUp(message, platforms_, started))
            continue;
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
}

}  // namespace orvenna::desktop
