/*
 * Turns the key and value entries of the settings file into typed settings and back. Reading looks
 * up one key after another and hands its value to a small parser that gives nothing for text it
 * refuses, so one bad value costs only its own setting. Writing walks the same keys and edits the
 * entries it is given. The two directions must agree: what the writer formats, the matching parser
 * has to accept.
 */
#include "settings/settings.h"

#include <charconv>
#include <string>

namespace orvenna::settings {

namespace {

constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kCustomColoursKey = "custom_colours";
constexpr std::string_view kAnnounceNarrationKey = "announce_narration";
constexpr std::string_view kRemindersKey = "reminders";
constexpr std::string_view kReminderMinutesKey = "reminder_minutes";
// Far beyond any desktop, near enough that arithmetic on it cannot overflow.
constexpr int kFarthestCoordinate = 1 << 20;

// The command's name becomes part of the file format: after a rename, a colour saved under the old
// key is no longer found.
std::string colourKey(const extras::ColourCommand& command) { return "colour." + std::string(command.name); }

// A colour a dialog can give: a fixed colour, no reference to the desktop's.
std::optional<Colour> fixedColour(std::string_view text)
{
    const std::optional<Colour> colour = parseColour(text);
    if (!colour || colour->isSystem())
        return std::nullopt;
    return colour;
}

// Only the exact words count: "True", "1" or "on" give nothing, which the caller can tell from
// false.
std::optional<bool> parseSwitch(std::string_view text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

std::optional<int> parseCoordinate(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end check is what
    // refuses "12px". Empty text, a leading space or plus sign, and a number too large for an int
    // come back as errors. The limit itself, 1048576 either way, still passes.
    if (error != std::errc() || end != text.data() + text.size() || value < -kFarthestCoordinate ||
        value > kFarthestCoordinate)
        return std::nullopt;
    return value;
}

std::optional<int> parseReminderMinutes(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, as for coordinates; 1 and 60 pass, 0 and 61 do not.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMostReminderMinutes)
        return std::nullopt;
    return value;
}

std::optional<Position> parsePosition(std::string_view text)
{
    // Splits at the first comma: "10,-20" gives x 10 and y -20. In "10,20,30" the second part is
    // "20,30" and fails, as does "10, 20" for its space.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> x = parseCoordinate(text.substr(0, comma));
    const std::optional<int> y = parseCoordinate(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return Position{*x, *y};
}

std::optional<CustomColours> parseCustomColours(std::string_view text)
{
    CustomColours colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i + 1 == colours.size();
        // A comma must follow each colour but the last, so sixteen colours take fifteen commas. A
        // short list runs out of commas early and a long one still has one at the sixteenth
        // colour; both are refused whole.
        if ((comma == std::string_view::npos) != last)
            return std::nullopt;
        const std::optional<Colour> colour = fixedColour(text.substr(0, comma));
        if (!colour)
            return std::nullopt;
        colours[i] = *colour;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return colours;
}

// An unset value removes its key, so that reading the file back gives unset again. This also
// clears an entry whose value was refused on reading.
template <class T, class Format>
void put(SettingsText& text, std::string_view key, const std::optional<T>& value, Format format)
{
    if (value)
        text.set(key, format(*value));
    else
        text.remove(key);
}

}  // namespace

Settings readSettings(const SettingsText& text)
{
    Settings s;
    if (const auto value = text.value(kLanguageKey))
        s.language = language::parseLanguage(*value);
    for (std::size_t i = 0; i < extras::kColourCommandCount; ++i)
        if (const auto value = text.value(colourKey(extras::kColourCommands[i])))
            s.colours[i] = fixedColour(*value);
    if (const auto value = text.value(kCustomColoursKey))
        s.customColours = parseCustomColours(*value);
    // Entry i of the key array belongs to the Switch with value i, so the two must keep the same
    // order. A switch has no unset state: an unreadable value counts as off.
    for (std::size_t i = 0; i < kSwitchKeys.size(); ++i)
        if (const auto value = text.value(kSwitchKeys[i]))
            s.switches[i] = parseSwitch(*value).value_or(false);
    for (std::size_t i = 0; i < kPlaceKeys.size(); ++i)
        if (const auto value = text.value(kPlaceKeys[i]))
            s.places[i] = parsePosition(*value);
    if (const auto value = text.value(kAnnounceNarrationKey))
        s.announceNarration = parseSwitch(*value);
    if (const auto value = text.value(kRemindersKey))
        s.reminders = parseSwitch(*value);
    if (const auto value = text.value(kReminderMinutesKey))
        s.reminderMinutes = parseReminderMinutes(*value);
    return s;
}

void writeSettings(const Settings& settings, SettingsText& text)
{
    put(text, kLanguageKey, settings.language,
        [](language::Language l) { return std::string(language::languageCode(l)); });
    for (std::size_t i = 0; i < extras::kColourCommandCount; ++i)
        put(text, colourKey(extras::kColourCommands[i]), settings.colours[i], toString);
    put(text, kCustomColoursKey, settings.customColours, [](const CustomColours& colours) {
        // The list is empty only before the first colour, so no comma leads or trails, as
        // parseCustomColours requires.
        std::string list;
        for (Colour c : colours)
            list.append(list.empty() ? "" : ",").append(toString(c));
        return list;
    });
    // A plain bool cannot be unset, so the key is written for off as well as on.
    for (std::size_t i = 0; i < kSwitchKeys.size(); ++i)
        text.set(kSwitchKeys[i], settings.switches[i] ? "true" : "false");
    // No space may follow the comma: parseCoordinate would refuse it.
    for (std::size_t i = 0; i < kPlaceKeys.size(); ++i)
        put(text, kPlaceKeys[i], settings.places[i],
            [](Position p) { return std::to_string(p.x) + "," + std::to_string(p.y); });
    put(text, kAnnounceNarrationKey, settings.announceNarration, [](bool on) { return on ? "true" : "false"; });
    put(text, kRemindersKey, settings.reminders, [](bool on) { return on ? "true" : "false"; });
    put(text, kReminderMinutesKey, settings.reminderMinutes, [](int minutes) { return std::to_string(minutes); });
}

}  // namespace orvenna::settings
