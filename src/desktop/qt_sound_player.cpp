#include "desktop/qt_sound_player.h"

#include <QApplication>
#include <QFile>

#include "desktop/install_paths.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

bool looksLikeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

QtSoundPlayer::Setup QtSoundPlayer::desktopSetup()
{
    return {waveDirectory(), [] { QApplication::beep(); },
            [] {
                const SoundBackend* backend = soundBackend();
                return backend != nullptr && backend->hasAudioOutput();
            },
            std::chrono::seconds(1)};
}

QtSoundPlayer::QtSoundPlayer(Setup setup) : setup_(std::move(setup))
{
    readyDeadline_.setSingleShot(true);
    connect(&readyDeadline_, &QTimer::timeout, this, &QtSoundPlayer::giveUp);
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::playAsync(std::string_view fileName)
{
    dropSound();
    const QString path = setup_.directory + QLatin1Char('/') + toQString(fileName);
    SoundBackend* backend = looksLikeWave(path) && setup_.hasAudioOutput() ? soundBackend() : nullptr;
    if (backend == nullptr) {
        setup_.alert();
        return;
    }
    readyDeadline_.start(setup_.readyTimeout);
    playing_ = backend->play(path, [this] { readyDeadline_.stop(); }, [this] { giveUp(); });
}

// A new request cuts off the sound still playing.
void QtSoundPlayer::dropSound()
{
    readyDeadline_.stop();
    playing_.reset();
}

void QtSoundPlayer::giveUp()
{
    dropSound();
    setup_.alert();
}

}  // namespace orvenna::desktop
