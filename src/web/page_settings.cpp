/*
 * Reads the settings from the kept text once, then writes each real change into that text and
 * hands it whole to the page. An empty or unreadable text leaves both members at their defaults.
 */
#include "web/page_settings.h"

#include <optional>
#include <string>

#include "web/page_imports.h"
#include "web/page_platform.h"

namespace orvenna::web {

PageSettings::PageSettings(std::string_view text)
{
    if (text.empty())
        return;
    std::optional<settings::SettingsText> parsed = settings::SettingsText::parse(text);
    if (!parsed) {
        warn("the settings kept in the browser are no settings of this program; the settings are the defaults");
        return;
    }
    text_ = std::move(*parsed);
    settings_ = settings::readSettings(text_);
}

void PageSettings::change(const std::function<void(settings::Settings&)>& edit)
{
    settings::Settings changed = settings_;
    // Edits a copy, so that an edit which alters nothing can be recognised and sends nothing to
    // the page.
    edit(changed);
    if (changed == settings_)
        return;
    settings_ = std::move(changed);
    settings::writeSettings(settings_, text_);
    const std::string text = text_.format();
    orvenna_page_keep_settings(text.data(), static_cast<std::uint32_t>(text.size()));
}

}  // namespace orvenna::web
