// Feeds arbitrary bytes to the wave-file reader as a file's contents.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/sound/pcm_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<char> file(data, data + size);
    if (const auto sound = orvenna::desktop::parseWave(file)) {
        // What a sound server is handed: whole frames, within the file.
        const auto frame = static_cast<std::size_t>(sound->channels * sound->bitsPerSample / 8);
        if (sound->bytes.empty() || sound->bytes.size() % frame != 0 || sound->bytes.size() > size)
            __builtin_trap();
    }
    return 0;
}
