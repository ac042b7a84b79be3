#include "desktop/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace orvenna::desktop {

// The configuration read here becomes fontconfig's current one, which Qt's
// font database then finds made.
FontConfigurationReading::FontConfigurationReading() : reading_([] { FcInit(); }) {}

FontConfigurationReading::~FontConfigurationReading()
{
    reading_.join();
}

}  // namespace orvenna::desktop
