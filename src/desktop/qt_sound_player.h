#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "desktop/sound_backend.h"
#include "platform/sound_player.h"

namespace orvenna::desktop {

// Plays wave files of one directory through the sound backend, which reads and
// plays them on threads of its own and gives its alert tone for a file it
// cannot play. Only where no audio output exists at all (no sound plugin, no
// audio server answering) does the desktop's bell sound instead.
class QtSoundPlayer final : public QObject, public platform::SoundPlayer {
    Q_OBJECT
public:
    struct Setup {
        QString directory;
        std::function<void()> bell;
        std::function<SoundBackend*()> backend;
    };
    // The program's wave directory, the desktop's bell and the sound plugin,
    // which is loaded at the first sound only.
    static Setup desktopSetup();

    explicit QtSoundPlayer(Setup setup);

    void playAsync(std::string_view fileName) override;

    // Loads the backend a second from now, once the window has shown what it
    // was showing, so that the first sound does not wait for the plugin while
    // the loader binds the audio libraries' symbols, longer than a frame takes.
    void loadBackendSoon();

private:
    Setup setup_;
};

}  // namespace orvenna::desktop
