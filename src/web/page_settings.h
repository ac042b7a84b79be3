#pragma once

#include <functional>
#include <string_view>

#include "settings/settings.h"
#include "settings/settings_text.h"

namespace orvenna::web {

// The rider's settings as the page keeps them in the browser's storage: the
// text of the windows' settings file, read once at the start and given to the
// page whole whenever a setting changes.
class PageSettings {
public:
    // A text that does not parse gives the design's settings, with a warning,
    // and is replaced when a setting changes.
    explicit PageSettings(std::string_view text);

    const settings::Settings& settings() const { return settings_; }
    // Changes the settings and, when that made them differ, gives the page their text to keep.
    void change(const std::function<void(settings::Settings&)>& edit);

private:
    settings::SettingsText text_;
    settings::Settings settings_;
};

}  // namespace orvenna::web
