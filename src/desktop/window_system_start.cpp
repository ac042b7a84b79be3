/*
 * Holds back the messages of Qt's platform layer while a WindowSystemStart lives. If a fatal
 * message comes, the first held one is printed as the reason and the program exits with
 * kNoWindowSystem; otherwise the destructor passes them on. The handler's state is shared by the
 * whole file, so only one such object may live at a time.
 */
#include "desktop/window_system_start.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace orvenna::desktop {

namespace {

struct HeldMessage {
    QtMsgType type;
    // A copy, because the context's pointer is only lent for the call.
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
        // Leaves before Qt can abort, as it does once a fatal message has been handled.
        std::_Exit(kNoWindowSystem);
    }
    if (fromPlatform(context.category)) {
        held.push_back({type, context.category, message});
        return;
    }
    passOn(type, context, message);
}

}  // namespace

WindowSystemStart::WindowSystemStart()
{
    passOn = qInstallMessageHandler(handle);
}

WindowSystemStart::~WindowSystemStart()
{
    // Restored before the replay, so that the held messages are not caught again.
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOn(message.type, context, message.text);
    }
}

}  // namespace orvenna::desktop
