#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/sound_player.h"

class QSoundEffect;

namespace orvenna::desktop {

// True when the file can be read and starts with a RIFF/WAVE header.
bool looksLikeWave(const QString& path);

// Plays wave files of one directory with Qt Multimedia. A file that is missing or
// not a wave, a machine without audio output, and a sound that does not become
// ready in time all give the alert sound instead, so that no request waits on a
// player that will never answer.
class QtSoundPlayer final : public QObject, public platform::SoundPlayer {
    Q_OBJECT
public:
    struct Setup {
        QString directory;
        std::function<void()> alert;
        std::function<bool()> hasAudioOutput;
        std::chrono::milliseconds readyTimeout;
    };
    // The program's directory, the desktop's beep, Qt's list of audio outputs, 1 s.
    static Setup desktopSetup();

    explicit QtSoundPlayer(Setup setup);
    ~QtSoundPlayer() override;

    void playAsync(std::string_view fileName) override;

private:
    void dropEffect();
    void giveUp();

    Setup setup_;
    std::unique_ptr<QSoundEffect> effect_;
    QTimer readyDeadline_;
};

}  // namespace orvenna::desktop
