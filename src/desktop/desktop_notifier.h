#pragma once

#include <QObject>
#include <QString>

namespace orvenna::desktop {

// Shows a notification through the desktop's notification service on the
// session bus. Without one it says so once, by `unavailable`.
class DesktopNotifier final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notify(const QString& title, const QString& text);

signals:
    void unavailable();

private:
    void fail();

    bool failed_ = false;
};

}  // namespace orvenna::desktop
