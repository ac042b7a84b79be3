#pragma once

#include <functional>
#include <string>

namespace orvenna::desktop {

// Plays wave files on threads of its own, so that neither a slow file nor an
// audio server that does not answer can hold up the window.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Returns at once. Cuts off the sound still playing, then plays the file, or,
    // when it cannot be played, the built-in alert tone (a file refused for its
    // size or kind says so on stderr). Each call connects to the audio server
    // afresh, so that sound returns once a server is there; when none answers,
    // `noOutput` is called, on the backend's thread.
    virtual void play(const std::string& path, std::function<void()> noOutput) = 0;
};

// The name of the plugin's entry point: extern "C" SoundBackend* entry().
inline constexpr const char* kSoundBackendEntry = "orvennaSoundBackend";

// The backend from the program's sound plugin, loaded at the first call;
// null when the plugin cannot be loaded.
SoundBackend* soundBackend();

}  // namespace orvenna::desktop
