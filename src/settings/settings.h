#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "values/colour.h"
#include "extras/colour_settings.h"
#include "language/language.h"
#include "settings/settings_text.h"

namespace orvenna::settings {

// The rider's on/off choices that the windows keep between runs, with their keys.
enum class Switch : std::uint8_t { AlwaysOnTop, CompanionOpen };
inline constexpr std::array<std::string_view, 2> kSwitchKeys = {"always_on_top", "companion_open"};

// The windows whose places are kept, with their keys.
enum class Place : std::uint8_t { Board, Companion };
inline constexpr std::array<std::string_view, 2> kPlaceKeys = {"position.board", "position.companion"};

// Where a window's frame has its top left corner, in the desktop's pixels.
struct Position {
    int x = 0;
    int y = 0;
    friend bool operator==(const Position&, const Position&) = default;
};

using CustomColours = std::array<Colour, 16>;

// How many minutes ahead a reminder may come at most.
inline constexpr int kMostReminderMinutes = 60;

// What the windows remember between runs. Nothing set is the design's own:
// no language of the rider's, the design's colours, every switch off, the
// windows placed where the desktop or the program puts them.
struct Settings {
    std::optional<language::Language> language;
    std::array<std::optional<Colour>, extras::kColourCommandCount> colours;  // by colour command
    std::optional<CustomColours> customColours;
    std::array<bool, kSwitchKeys.size()> switches{};
    std::array<std::optional<Position>, kPlaceKeys.size()> places;
    // Whether new narrations are announced to screen readers; unset, the
    // switch is on while a screen reader listens.
    std::optional<bool> announceNarration;
    // The companion's reminders: on or off, and how many minutes ahead (1 to 60).
    std::optional<bool> reminders;
    std::optional<int> reminderMinutes;

    bool on(Switch s) const { return switches[static_cast<std::size_t>(s)]; }
    void set(Switch s, bool on) { switches[static_cast<std::size_t>(s)] = on; }
    const std::optional<Position>& place(Place p) const { return places[static_cast<std::size_t>(p)]; }
    void setPlace(Place p, Position at) { places[static_cast<std::size_t>(p)] = at; }

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The language a window starts in: the command line's, else the one the rider
// chose in the window last, else the desktop's.
inline language::Language startLanguage(std::optional<language::Language> commandLine, const Settings& settings,
                                        language::Language desktop)
{
    return commandLine.value_or(settings.language.value_or(desktop));
}

// The settings a file's entries hold; a value that is not one the setting can
// take leaves that setting as the design has it, the others as they are read.
Settings readSettings(const SettingsText& text);
// Puts the settings into the entries, removing those of settings not set and
// keeping every key this program does not know.
void writeSettings(const Settings& settings, SettingsText& text);

}  // namespace orvenna::settings
