#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "desktop/sound_backend.h"
#include "platform/sound_player.h"

namespace orvenna::desktop {

// True when the file can be read and starts with a RIFF/WAVE header.
bool looksLikeWave(const QString& path);

// Plays wave files of one directory with Qt Multimedia, loaded at the first
// sound. A file that is missing or not a wave, a machine without audio output or
// without the sound plugin, and a sound that does not become ready in time all
// give the alert sound instead, so that no request waits on a player that will
// never answer.
class QtSoundPlayer final : public QObject, public platform::SoundPlayer {
    Q_OBJECT
public:
    struct Setup {
        QString directory;
        std::function<void()> alert;
        std::function<bool()> hasAudioOutput;
        std::chrono::milliseconds readyTimeout;
    };
    // The program's wave directory, the desktop's beep, Qt's list of audio outputs, 1 s.
    // Nothing of Qt Multimedia is loaded before the first sound.
    static Setup desktopSetup();

    explicit QtSoundPlayer(Setup setup);
    ~QtSoundPlayer() override;

    void playAsync(std::string_view fileName) override;

private:
    void dropSound();
    void giveUp();

    Setup setup_;
    std::unique_ptr<WaveSound> playing_;
    QTimer readyDeadline_;
};

}  // namespace orvenna::desktop
