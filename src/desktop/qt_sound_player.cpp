/*
 * Hands each sound file to the backend and rings the bell where there is none or where it reports
 * back. The backend is asked for at each sound.
 */
#include "desktop/qt_sound_player.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "desktop/install_paths.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

QtSoundPlayer::Setup QtSoundPlayer::desktopSetup()
{
    return {waveDirectory(), [] { QApplication::beep(); }, soundBackend};
}

QtSoundPlayer::QtSoundPlayer(Setup setup) : setup_(std::move(setup)) {}

void QtSoundPlayer::loadBackendSoon()
{
    // Only the call matters, its result is dropped. With the player as context, the timer does
    // nothing once the player is gone.
    QTimer::singleShot(std::chrono::seconds(1), this, [this] { setup_.backend(); });
}

void QtSoundPlayer::playAsync(std::string_view fileName)
{
    SoundBackend* backend = setup_.backend();
    if (backend == nullptr) {
        setup_.bell();
        return;
    }
    const QString path = setup_.directory + QLatin1Char('/') + toQString(fileName);
    // The backend reports from its own thread; the bell rings on the window's.
    const QPointer<QtSoundPlayer> player(this);
    // The queued call is bound to the application, and the player is tested only when it runs, as
    // it may be destroyed in between.
    backend->play(QFile::encodeName(path).toStdString(), [player] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [player] { if (player) player->setup_.bell(); }, Qt::QueuedConnection);
    });
}

}  // namespace orvenna::desktop
