/*
 * Sends each notification as an asynchronous D-Bus call, so that the caller does not wait for the
 * service. A missing bus and an error reply both end in fail(), which emits its signal once per
 * notifier; later notifications are still tried.
 */
#include "desktop/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace orvenna::desktop {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int kServerDecidesTimeout = -1;
}  // namespace

void DesktopNotifier::notify(const QString& title, const QString& text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        fail();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // The types must match the service's signature, hence the unsigned zero, which replaces no
    // earlier notification.
    call << QStringLiteral("Orvenna") << 0u << QString() << title << text << QStringList() << QVariantMap()
         << kServerDecidesTimeout;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        if (QDBusPendingReply<unsigned>(*done).isError())
            fail();
        // The watcher is still emitting its signal here, so its deletion is left to the event
        // loop.
        done->deleteLater();
    });
}

void DesktopNotifier::fail()
{
    if (failed_)
        return;
    failed_ = true;
    emit unavailable();
}

}  // namespace orvenna::desktop
