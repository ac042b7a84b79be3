#pragma once

#include <string>
#include <string_view>

#include "language/language.h"

namespace orvenna::companion {

// The files a run uses, as the About box names them.
struct ProgramFiles {
    std::string settingsFile;  // empty: the run keeps no settings
    std::string waveFolder;
    bool placesKept = true;  // false: the desktop places the windows, so their places are not remembered
};

// "How to use": what a rider can do, with the keys.
std::string howToUseText(language::Language language);
// "About Orvenna": the version, the licence and the files the run uses.
std::string aboutText(language::Language language, const ProgramFiles& files);

}  // namespace orvenna::companion
