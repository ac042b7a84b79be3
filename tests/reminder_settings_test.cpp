/*
 * Checks that the two reminder settings are read from settings text, that a value out of range or
 * malformed leaves its setting unset, and that both survive being written and read again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/settings.h"

namespace {

using orvenna::settings::readSettings;
using orvenna::settings::Settings;
using orvenna::settings::SettingsText;
using orvenna::settings::writeSettings;

// The text must be well formed as a whole, since the parse result is used directly; a bad value
// within it is fine.
Settings read(const std::string& text) { return readSettings(*SettingsText::parse(text)); }

TEST(ReminderSettings, AreReadWithinTheirRangeAndWrittenBack)
{
    struct Case {
        const char* text;
        std::optional<bool> on;
        std::optional<int> minutes;
    };
    // The minutes run from 1 to 60, so 0 and 61 are the first values outside; "5 min" is not cut
    // down to 5.
    for (const Case& c : {Case{"reminders = true\nreminder_minutes = 10\n", true, 10},
                          Case{"reminders = false\nreminder_minutes = 1\n", false, 1},
                          Case{"reminder_minutes = 60\n", std::nullopt, 60},
                          Case{"reminder_minutes = 0\n", std::nullopt, std::nullopt},
                          Case{"reminder_minutes = 61\n", std::nullopt, std::nullopt},
                          Case{"reminder_minutes = 5 min\n", std::nullopt, std::nullopt},
                          Case{"reminders = maybe\n", std::nullopt, std::nullopt}}) {
        const Settings s = read(c.text);
        EXPECT_EQ(s.reminders, c.on) << c.text;
        EXPECT_EQ(s.reminderMinutes, c.minutes) << c.text;
    }
    Settings chosen;
    chosen.reminders = true;
    chosen.reminderMinutes = 7;
    SettingsText text = *SettingsText::parse("");
    writeSettings(chosen, text);
    // Comparing whole Settings also shows that nothing else was set on the way.
    EXPECT_EQ(read(text.format()), chosen);
}

}  // namespace
