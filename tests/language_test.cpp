/*
 * Checks the language layer from the bottom up: language codes, the parser of PO catalogues,
 * patterns with named placeholders, and the translator that joins them. To translate a text, the
 * translator looks for its entry or for a pattern that matches it, translates the pieces and puts
 * them into the translated pattern. The Japanese texts are themselves the lookup keys, so Japanese
 * passes through unchanged. The English rules are tested on a small catalogue kept here, and the
 * last test takes the built-in one.
 */
#include <gtest/gtest.h>

#include <string>

#include "language/language.h"
#include "language/placeholders.h"
#include "language/po_catalogue.h"
#include "language/translator.h"

namespace orvenna::language {
namespace {

TEST(Language, CodesAreJaAndEnOnly)
{
    EXPECT_EQ(parseLanguage("ja"), Language::Japanese);
    EXPECT_EQ(parseLanguage("en"), Language::English);
    for (const char* bad : {"", "EN", "en_GB", "de", "japanese"})
        EXPECT_EQ(parseLanguage(bad), std::nullopt) << bad;
    EXPECT_EQ(languageCode(Language::English), "en");
    EXPECT_EQ(languageCode(Language::Japanese), "ja");
}

TEST(PoCatalogue, ReadsEntriesAsTranslatorsWriteThem)
{
    const std::vector<PoEntry> entries = parsePo(
        "# header\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#. a comment for translators\n"
        "#: src/somewhere.cpp:12\n"
        "msgid \"終了\"\n"
        "msgstr \"Quit\"\n"
        "\r\n"
        "msgid \"\"\n"
        "\"長い\"\n"
        "\"文\"\n"
        "msgstr \"A \\\"long\\\"\\t\"\n"
        "\"text\\\\\"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"古い\"\n"
        "msgstr \"Old guess\"\n"
        "\n"
        "msgid \"未訳\"\n"
        "msgstr \"\"\n"
        "\n"
        "msgctxt \"route map\"\n"
        "msgid \"東京\"\n"
        "msgstr \"TKY\"\n");
    // Six entries go in and three come out. The header with its empty msgid, the fuzzy entry and
    // the one with an empty msgstr are left out, so their texts count as untranslated. The size is
    // asserted because the lines below index into the vector.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].msgid, "終了");
    EXPECT_EQ(entries[0].msgstr, "Quit");
    EXPECT_EQ(entries[1].msgid, "長い文");
    // The two adjacent strings are joined and their escapes resolved, which gives one text with
    // two quotes, a tab and a single backslash at the end.
    EXPECT_EQ(entries[1].msgstr, "A \"long\"\ttext\\");
    EXPECT_EQ(entries[2].msgctxt, "route map");
    EXPECT_EQ(entries[2].msgstr, "TKY");
}

TEST(PoCatalogue, RejectsMalformedFiles)
{
    const char* const bad[] = {
        "msgstr \"x\"\n",                      // no msgid
        "msgid \"a\"\n\n",                     // no msgstr
        "msgid \"a\nmsgstr \"b\"\n",           // unterminated string
        "msgid \"a\" \"b\"\nmsgstr \"c\"\n",   // quote inside a string
        "msgid \"a\\q\"\nmsgstr \"b\"\n",      // unknown escape
        "\"stray\"\n",                         // string outside an entry
        "msgid_plural \"a\"\n",                // not a line this catalogue has
    };
    for (const char* text : bad)
        EXPECT_THROW(parsePo(text), PoError) << text;
}

TEST(Placeholders, FillAndMatchAreInverse)
{
    struct Case {
        const char* pattern;
        const char* text;
        // Pairs stand in order of first appearance and a repeated name is listed once, so
        // {station} used twice gives one pair.
        std::vector<std::pair<std::string, std::string>> pieces;
    };
    const Case cases[] = {
        {"{station}を発車しました", "新横浜を発車しました", {{"station", "新横浜"}}},
        {"{station} 到着", "名古屋 到着", {{"station", "名古屋"}}},
        {"{station}  {station}です", "京都  京都です", {{"station", "京都"}}},
        {"前回は、{time}にしました。", "前回は、07:41:02にしました。", {{"time", "07:41:02"}}},
        {"{from}と{to}の間", "小田原と熱海の間", {{"from", "小田原"}, {"to", "熱海"}}},
    };
    for (const Case& c : cases) {
        auto found = match(c.pattern, c.text);
        ASSERT_TRUE(found) << c.text;
        EXPECT_EQ(*found, c.pieces) << c.text;
        if (c.pieces.size() == 1) {
            EXPECT_EQ(fill(c.pattern, {{c.pieces[0].first, c.pieces[0].second}}), c.text);
        }
    }
    // The pairs are given in reverse order here, which shows that fill goes by name and not by
    // position.
    EXPECT_EQ(fill("{from}と{to}の間", {{"to", "熱海"}, {"from", "小田原"}}), "小田原と熱海の間");
    EXPECT_EQ(fill("{missing}です", {}), "{missing}です");
}

TEST(Placeholders, TextsOfOtherShapesDoNotMatch)
{
    EXPECT_FALSE(match("{station} 到着", "名古屋　到着"));             // ideographic space
    EXPECT_FALSE(match("{station}  {station}です", "京都  米原です"));  // two different stations
    EXPECT_FALSE(match("{station}を発車しました", "を発車しました"));   // an empty piece
    // A match has to cover the whole text; this one goes on after にしました。, where the pattern ends.
    EXPECT_FALSE(match("前回は、{time}にしました。", "前回は、7:00にしました。100円拾いました。"));
    EXPECT_TRUE(hasPlaceholder("{station}駅"));
    EXPECT_FALSE(hasPlaceholder("まもなく{"));
}

constexpr const char* kSmallCatalogue =
    "msgid \"新横浜\"\nmsgstr \"Shin-Yokohama\"\n\n"
    "msgid \"終了\"\nmsgstr \"Quit\"\n\n"
    "msgid \"{station}を発車しました\"\nmsgstr \"We have left {station}.\"\n\n"
    "msgid \"{station}  {station}です\"\nmsgstr \"{station}. This is {station}.\"\n\n"
    "msgid \"{from}と{to}の間\"\nmsgstr \"between {from} and {to}\"\n\n"
    "msgctxt \"route map\"\nmsgid \"新横浜\"\nmsgstr \"SYK\"\n\n"
    "msgctxt \"ride companion\"\nmsgid \"{station}に停車中\"\nmsgstr \"standing at {station}\"\n";

TEST(Translator, EnglishComesFromTheCatalogueAndPiecesAreTranslatedToo)
{
    const Translator en(Language::English, kSmallCatalogue);
    EXPECT_EQ(en.shown("終了"), "Quit");
    EXPECT_EQ(en.shown("新横浜を発車しました"), "We have left Shin-Yokohama.");
    EXPECT_EQ(en.shown("新横浜  新横浜です"), "Shin-Yokohama. This is Shin-Yokohama.");
    EXPECT_EQ(en.fill("{from}と{to}の間", {{"from", "終了"}, {"to", "新横浜"}}), "between Quit and Shin-Yokohama");
    // A piece without a translation is kept as it is.
    EXPECT_EQ(en.shown("熱海を発車しました"), "We have left 熱海.");
    EXPECT_EQ(en.shown("新横浜", "route map"), "SYK");
    // 終了 has no entry under "route map", so the lookup falls back to the one without a context.
    // The reverse does not hold, as the 停車中 text below shows.
    EXPECT_EQ(en.shown("終了", "route map"), "Quit");
    // A pattern of a context of its own is found there and in no other place.
    EXPECT_EQ(en.fill("{station}に停車中", {{"station", "新横浜"}}, "ride companion"), "standing at Shin-Yokohama");
    EXPECT_EQ(en.shown("新横浜に停車中"), "新横浜に停車中");
    EXPECT_EQ(en.fill("{from}と{to}の間", {{"from", "新横浜"}, {"to", "7:10"}}, "ride companion"),
              "between Shin-Yokohama and 7:10");
    // Pieces go in as given, even where the filled text could be cut into other ones.
    EXPECT_EQ(en.fill("{from}と{to}の間", {{"from", "新横浜と終了"}, {"to", "終了"}}), "between 新横浜と終了 and Quit");
    // Numbers, glyphs and texts the catalogue misses pass unchanged.
    for (const char* same : {"12:00", "★", "未訳です"}) {
        EXPECT_EQ(en.shown(same), same);
        // shown returns the text itself when nothing is found, so only translation can tell a
        // missing entry from one equal to its source.
        EXPECT_EQ(en.translation(same), std::nullopt);
    }
}

TEST(Translator, JapanesePassesEveryTextThrough)
{
    const Translator& ja = translator(Language::Japanese);
    EXPECT_TRUE(ja.passesThrough());
    for (const char* text : {"終了", "新横浜を発車しました", "12:00", ""})
        EXPECT_EQ(ja.shown(text), text);
    EXPECT_EQ(ja.shown("新横浜", "route map"), "新横浜");
    EXPECT_EQ(ja.fill("{from}と{to}の間", {{"from", "小田原"}, {"to", "熱海"}}), "小田原と熱海の間");
}

TEST(Translator, TheBuiltInEnglishCatalogueIsThere)
{
    const Translator& en = translator(Language::English);
    EXPECT_FALSE(en.passesThrough());
    EXPECT_EQ(en.shown("終了"), "Quit");
    // This needs both the pattern and the station name in the built-in catalogue; a missing name
    // would leave Japanese inside the English sentence.
    EXPECT_EQ(en.shown("三河安城を発車しました"), "We have left Mikawa-Anjo.");
}

}  // namespace
}  // namespace orvenna::language
