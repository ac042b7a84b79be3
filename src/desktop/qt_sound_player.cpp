#include "desktop/qt_sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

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
    return {QCoreApplication::applicationDirPath(), [] { QApplication::beep(); },
            [] { return !QMediaDevices::audioOutputs().isEmpty(); }, std::chrono::seconds(1)};
}

QtSoundPlayer::QtSoundPlayer(Setup setup) : setup_(std::move(setup))
{
    readyDeadline_.setSingleShot(true);
    connect(&readyDeadline_, &QTimer::timeout, this, &QtSoundPlayer::giveUp);
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::playAsync(std::string_view fileName)
{
    dropEffect();
    const QString path = setup_.directory + QLatin1Char('/') + toQString(fileName);
    if (!looksLikeWave(path) || !setup_.hasAudioOutput()) {
        setup_.alert();
        return;
    }
    effect_ = std::make_unique<QSoundEffect>();
    QSoundEffect* effect = effect_.get();
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect != effect_.get())
            return;
        if (effect->status() == QSoundEffect::Ready) {
            readyDeadline_.stop();
            effect->play();
        } else if (effect->status() == QSoundEffect::Error) {
            giveUp();
        }
    });
    readyDeadline_.start(setup_.readyTimeout);
    effect->setSource(QUrl::fromLocalFile(path));
}

// A new request cuts off the sound still playing.
void QtSoundPlayer::dropEffect()
{
    readyDeadline_.stop();
    if (effect_) {
        effect_->stop();
        effect_.release()->deleteLater();
    }
}

void QtSoundPlayer::giveUp()
{
    dropEffect();
    setup_.alert();
}

}  // namespace orvenna::desktop
