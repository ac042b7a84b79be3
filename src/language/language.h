#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orvenna::language {

// The languages the program shows its texts in. The texts are written in
// Japanese; other languages come from their catalogues.
enum class Language : std::uint8_t { Japanese, English, ChineseSimplified, ChineseTraditional, Korean };
inline constexpr std::size_t kLanguageCount = 5;

// How the route map sets its station names in a language: upright, one
// character under the other, as written; or one line turned a quarter
// clockwise, in the catalogue's short form of the route-map context.
enum class MapStationSetting : std::uint8_t { Stacked, Sideways };

// The character sets of Windows' fonts, by Windows' own numbers, so that a
// face is asked for with the glyphs of the language.
enum class WindowsCharset : std::uint8_t { ShiftJis = 128, Hangul = 129, Gb2312 = 134, ChineseBig5 = 136 };

// All that the program knows of one language.
struct LanguageRow {
    Language language;
    std::string_view code;        // as --lang and the settings file write it
    std::string_view nativeName;  // the language named in itself, in the language switch
    // The catalogue's name: po/<catalogue>.po, built into the program; empty
    // for the language the texts are written in.
    std::string_view catalogue;
    // Locale names that ask for the language ("zh_TW"): a locale asks for the
    // language of its longest name that it starts with.
    std::span<const std::string_view> localeNames;
    // The Gothic families of the Qt window, the first installed taken.
    std::span<const std::string_view> qtFamilies;
    // The faces of the Win32 window, the first installed taken, and their charset.
    std::span<const std::string_view> windowsFaces;
    WindowsCharset windowsCharset;
    MapStationSetting mapStations;
    // Qt's own translations: qtbase_<this>.qm; empty where Qt is written in the language.
    std::string_view qtTranslation;
};

// Every language the program has a row for, Japanese first.
std::span<const LanguageRow> languageRows();
const LanguageRow& row(Language language);

// Whether the program can show the language: it is the texts' own or its
// catalogue is one of the program's.
bool isOffered(Language language);
// The offered languages in the order of their rows.
std::vector<Language> offeredLanguages();

// The offered language of a code ("ja", "zh-Hant"); nothing for any other.
std::optional<Language> parseLanguage(std::string_view code);
std::string_view languageCode(Language language);

}  // namespace orvenna::language
