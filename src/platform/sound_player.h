#pragma once

#include <string_view>

namespace orvenna::platform {

// Plays a wave file of the program's own directory in the background. A new
// request replaces a sound still playing; a file that is missing or cannot be
// played gives the desktop's alert sound instead. Never blocks, never fails.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playAsync(std::string_view fileName) = 0;
};

}  // namespace orvenna::platform
