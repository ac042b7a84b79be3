#include "language/language.h"

#include <array>

#include "language/catalogues.h"

namespace orvenna::language {

namespace {

using Names = std::string_view;

// Proportional Gothics first: their widths are closest to the classic Japanese UI font.
constexpr std::array<Names, 9> kJapaneseFamilies = {
    "IPAPGothic", "IPAGothic",         "Noto Sans CJK JP",    "Noto Sans JP", "VL PGothic",
    "TakaoPGothic", "Source Han Sans JP", "Droid Sans Fallback", "sans-serif",
};
// The design's face first, then the Japanese UI Gothics of later Windows and
// the free Gothics a Linux desktop under wine has.
constexpr std::array<Names, 8> kJapaneseFaces = {
    "ＭＳ Ｐゴシック", "MS PGothic", "MS UI Gothic", "Meiryo UI", "Yu Gothic UI",
    "IPAPGothic",     "Noto Sans CJK JP", "MS Shell Dlg",
};

// WenQuanYi Micro Hei has both the simplified and the traditional characters,
// and its Han glyphs' ink sits on the rows of the Japanese Gothic's (its line
// is a pixel taller only by a descent they never reach), so stacked names keep
// their room.
constexpr std::array<Names, 4> kSimplifiedFamilies = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback",
                                                     "sans-serif"};
constexpr std::array<Names, 3> kSimplifiedFaces = {"Microsoft YaHei", "SimHei", "WenQuanYi Micro Hei"};
constexpr std::array<Names, 4> kTraditionalFamilies = {"WenQuanYi Micro Hei", "Noto Sans CJK TC", "Droid Sans Fallback",
                                                      "sans-serif"};
constexpr std::array<Names, 3> kTraditionalFaces = {"Microsoft JhengHei", "PMingLiU", "WenQuanYi Micro Hei"};
constexpr std::array<Names, 4> kKoreanFamilies = {"NanumGothic", "Noto Sans CJK KR", "UnDotum", "sans-serif"};
constexpr std::array<Names, 3> kKoreanFaces = {"Malgun Gothic", "Gulim", "NanumGothic"};

constexpr std::array<Names, 1> kJapaneseLocales = {"ja"};
constexpr std::array<Names, 1> kEnglishLocales = {"en"};
constexpr std::array<Names, 4> kSimplifiedLocales = {"zh", "zh_CN", "zh_SG", "zh_Hans"};
constexpr std::array<Names, 4> kTraditionalLocales = {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"};
constexpr std::array<Names, 1> kKoreanLocales = {"ko"};

// English keeps the Japanese Gothic: its letters are the board's own.
constexpr std::array<LanguageRow, kLanguageCount> kRows = {{
    {Language::Japanese, "ja", "日本語", "", kJapaneseLocales, kJapaneseFamilies, kJapaneseFaces,
     WindowsCharset::ShiftJis, MapStationSetting::Stacked, "ja"},
    {Language::English, "en", "English", "en", kEnglishLocales, kJapaneseFamilies, kJapaneseFaces,
     WindowsCharset::ShiftJis, MapStationSetting::Sideways, ""},
    {Language::ChineseSimplified, "zh-Hans", "简体中文", "zh_Hans", kSimplifiedLocales, kSimplifiedFamilies,
     kSimplifiedFaces, WindowsCharset::Gb2312, MapStationSetting::Stacked, "zh_CN"},
    {Language::ChineseTraditional, "zh-Hant", "繁體中文", "zh_Hant", kTraditionalLocales, kTraditionalFamilies,
     kTraditionalFaces, WindowsCharset::ChineseBig5, MapStationSetting::Stacked, "zh_TW"},
    {Language::Korean, "ko", "한국어", "ko", kKoreanLocales, kKoreanFamilies, kKoreanFaces, WindowsCharset::Hangul,
     MapStationSetting::Sideways, "ko"},
}};

constexpr bool eachRowAtItsNumber()
{
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].language) != i)
            return false;
    return true;
}
static_assert(eachRowAtItsNumber(), "each language's row stands at its number");

}  // namespace

std::span<const LanguageRow> languageRows() { return kRows; }

const LanguageRow& row(Language language) { return kRows[static_cast<std::size_t>(language)]; }

bool isOffered(Language language)
{
    return row(language).catalogue.empty() || hasCatalogue(row(language).catalogue);
}

std::vector<Language> offeredLanguages()
{
    std::vector<Language> out;
    for (const LanguageRow& r : kRows)
        if (isOffered(r.language))
            out.push_back(r.language);
    return out;
}

std::optional<Language> parseLanguage(std::string_view code)
{
    for (const LanguageRow& r : kRows)
        if (r.code == code && isOffered(r.language))
            return r.language;
    return std::nullopt;
}

std::string_view languageCode(Language language) { return row(language).code; }

std::string_view catalogueText(Language language)
{
    const std::string_view name = row(language).catalogue;
    return name.empty() ? std::string_view() : catalogueText(name);
}

}  // namespace orvenna::language
