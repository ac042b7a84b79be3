#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace orvenna::desktop {

// A wave file being loaded, then played. Dropping it stops the sound.
class WaveSound {
public:
    virtual ~WaveSound() = default;
};

// Qt Multimedia behind a plugin of our own, loaded at the first sound, so that
// a window that plays nothing never loads the multimedia libraries.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual bool hasAudioOutput() const = 0;
    // Starts loading the file and plays it as soon as it is ready, calling
    // `ready` then; calls `failed` instead if it cannot be played.
    virtual std::unique_ptr<WaveSound> play(const QString& path, std::function<void()> ready,
                                            std::function<void()> failed) = 0;
};

// The name of the plugin's entry point: extern "C" SoundBackend* entry().
inline constexpr const char* kSoundBackendEntry = "orvennaSoundBackend";

// The backend from the program's sound plugin, loaded at the first call;
// null when the plugin cannot be loaded.
SoundBackend* soundBackend();

}  // namespace orvenna::desktop
