/*
 * Checks both forms of languageOfLocale: one weighs a set of locale variables against each other,
 * the other reads a single locale name. Each test walks a table of inputs with the language
 * expected for each, so a new rule is covered by adding a row. The checks are EXPECTs, so one
 * failing row does not hide the rows after it.
 */
#include <gtest/gtest.h>

#include "language/desktop_language.h"

namespace orvenna::language {
namespace {

struct LocaleCase {
    // Filled by position in the tables: LC_ALL, LC_MESSAGES, LANG, then the LANGUAGE list.
    LocaleVariables variables;
    Language expected;
};

TEST(DesktopLanguage, FollowsTheLocaleVariablesInTheirOrder)
{
    constexpr Language ja = Language::Japanese;
    constexpr Language en = Language::English;
    // Two steps decide a row. The first non-empty of LC_ALL, LC_MESSAGES and LANG is the locale;
    // if it is empty, C or POSIX, the answer is Japanese and LANGUAGE is ignored. Otherwise
    // LANGUAGE is read from left to right: in "de:fr:ja_JP:en" de and fr are passed over and ja_JP
    // wins before en is reached. A list without a match, such as "de:fr", falls back to the
    // locale.
    const LocaleCase cases[] = {
        // No language named anywhere: the texts as written.
        {{"", "", "", ""}, ja},
        {{"C", "", "", ""}, ja},
        {{"POSIX", "", "", ""}, ja},
        {{"", "", "C.UTF-8", ""}, ja},
        // LANGUAGE does not count where the locale names no language.
        {{"", "", "", "en"}, ja},
        {{"", "", "C", "en_GB:en"}, ja},
        // The locale alone.
        {{"", "", "ja_JP.UTF-8", ""}, ja},
        {{"", "", "en_US.UTF-8", ""}, en},
        {{"", "", "en", ""}, en},
        {{"", "", "de_DE.UTF-8", ""}, en},
        {{"", "", "fr_FR@euro", ""}, en},
        {{"", "", "ja_JP.eucJP@mod", ""}, ja},
        // LC_ALL before LC_MESSAGES before LANG.
        {{"ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ""}, ja},
        {{"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", ""}, en},
        {{"", "ja_JP.UTF-8", "en_US.UTF-8", ""}, ja},
        {{"", "en_GB.UTF-8", "ja_JP.UTF-8", ""}, en},
        {{"C", "ja_JP.UTF-8", "ja_JP.UTF-8", ""}, ja},
        {{"", "C", "en_US.UTF-8", "en"}, ja},
        // LANGUAGE's names before the locale, the first with a catalogue winning.
        {{"", "", "en_US.UTF-8", "ja"}, ja},
        {{"", "", "ja_JP.UTF-8", "en_GB:ja"}, en},
        {{"", "", "en_US.UTF-8", "de:fr:ja_JP:en"}, ja},
        {{"", "", "en_US.UTF-8", "::ja"}, ja},
        {{"", "", "ja_JP.UTF-8", "de:fr"}, ja},
        {{"", "", "de_DE.UTF-8", "fr:it"}, en},
        {{"", "", "de_DE.UTF-8", "C"}, ja},
        {{"", "", "en_US.UTF-8", ""}, en},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(languageOfLocale(c.variables), c.expected)
            << "LC_ALL=" << c.variables.lcAll << " LC_MESSAGES=" << c.variables.lcMessages
            << " LANG=" << c.variables.lang << " LANGUAGE=" << c.variables.languageList;
}

TEST(DesktopLanguage, ReadsLocaleNamesOfBothSystems)
{
    // "jav" and "eng" guard against matching on the first two letters alone. "zh-Hans-HK" is
    // Simplified although the territory HK by itself gives Traditional.
    const std::pair<const char*, Language> cases[] = {
        {"", Language::Japanese},          {"C", Language::Japanese},
        {"POSIX", Language::Japanese},     {"ja", Language::Japanese},
        {"ja-JP", Language::Japanese},     {"ja_JP.UTF-8", Language::Japanese},
        {"en-US", Language::English},      {"en_GB", Language::English},
        {"de-DE", Language::English},      {"jav", Language::English},
        {"eng", Language::English},        {"ko", Language::Korean},
        {"ko_KR.UTF-8", Language::Korean}, {"ko-KR", Language::Korean},
        // Chinese by its script where the name gives one, else by its territory.
        {"zh", Language::ChineseSimplified},         {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh-CN", Language::ChineseSimplified},      {"zh_SG", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},    {"zh-Hans-CN", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified}, {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh-TW", Language::ChineseTraditional},     {"zh_HK.Big5-HKSCS", Language::ChineseTraditional},
        {"zh-MO", Language::ChineseTraditional},     {"zh-Hant", Language::ChineseTraditional},
        {"zh-Hant-TW", Language::ChineseTraditional}, {"zh_Hant_HK", Language::ChineseTraditional},
    };
    // The explicit string_view picks the form that takes one name.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(languageOfLocale(std::string_view(name)), expected) << name;
}

}  // namespace
}  // namespace orvenna::language
