#pragma once

#include <string>

#include "platform/sound_player.h"

namespace orvenna::win32 {

// Plays wave files of the executable's own folder with the system's player;
// a file that cannot be played gives the system's default sound.
class WindowsSoundPlayer final : public platform::SoundPlayer {
public:
    void playAsync(std::string_view fileName) override;
};

// The folder of the executable, where its wave files lie.
const std::wstring& programFolder();

}  // namespace orvenna::win32
