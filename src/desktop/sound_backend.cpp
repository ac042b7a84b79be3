/*
 * Keeps the first call's answer for good, null included, so a failed load is not tried again; the
 * plugin stays loaded after its QLibrary object goes.
 */
#include "desktop/sound_backend.h"

#include <QLibrary>

#include "desktop/install_paths.h"

namespace orvenna::desktop {

SoundBackend* soundBackend()
{
    static SoundBackend* const backend = []() -> SoundBackend* {
        QLibrary plugin(soundPluginDirectory() + QStringLiteral("/orvenna-sound"));
        const auto entry = reinterpret_cast<SoundBackend* (*)()>(plugin.resolve(kSoundBackendEntry));
        return entry != nullptr ? entry() : nullptr;
    }();
    return backend;
}

}  // namespace orvenna::desktop
