// The English catalogue against the program's sources: every Japanese text that
// the code holds has a translation, and every translation belongs to a text
// that is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "board/route_map.h"
#include "companion/companion_texts.h"
#include "language/translator.h"
#include "support/japanese_text.h"

namespace orvenna::language {
namespace {

namespace fs = std::filesystem;
using support::isJapanese;

// The string literals of a C++ source, adjacent ones joined, comments and
// character literals left out. Escapes stay as written: no Japanese text uses one.
std::vector<std::string> stringLiterals(const std::string& code)
{
    // A single pass over the characters. Each branch leaves `i` on the last character it consumed,
    // and the loop's own increment steps past it. Comments are recognised before quotes, so a
    // quote inside a comment opens no literal.
    std::vector<std::string> out;
    // True while only white space or comments have followed the last literal. For example, "ab"
    // "cd" gives the one text abcd, while a comma between them resets the flag and gives two.
    bool joinNext = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            i = code.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            // Lands on the closing slash. `joinNext` is left alone, so a comment between two
            // adjacent literals does not split them.
            i = code.find("*/", i + 2) + 1;
        } else if (c == '\'') {
            // Skips to the closing quote, stepping over an escaped character so that '\'' does not
            // end early and '"' does not open a string.
            for (++i; i < code.size() && code[i] != '\''; ++i)
                if (code[i] == '\\')
                    ++i;
            joinNext = false;
        } else if (c == '"') {
            std::string literal;
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                // Copies the backslash, and the line after it copies the escaped character, so an
                // escaped quote stays in the text and does not end it.
                if (code[i] == '\\')
                    literal += code[i++];
                literal += code[i];
            }
            if (joinNext)
                out.back() += literal;
            else
                out.push_back(literal);
            joinNext = true;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            joinNext = false;
        }
    }
    return out;
}

// Literals in Han or kana that are never translated: the name of a font the
// design asks for, never shown, and each language as the language switch names
// it, in itself.
const std::set<std::string> kNeverShown = [] {
    std::set<std::string> texts = {"ＭＳ Ｐゴシック"};
    for (const LanguageRow& row : languageRows())
        texts.emplace(row.nativeName);
    return texts;
}();

// Sources whose texts have a catalogue context of their own; the texts of all
// others have none.
const std::map<fs::path, std::string_view> kContextOfSource = {
    {"src/companion/companion_texts.cpp", companion::kCompanionContext},
    {"src/companion/help_texts.cpp", companion::kCompanionContext},
    {"src/companion/reminders.cpp", companion::kCompanionContext},
};

// The string literals of the sources, by their catalogue context.
using TextsByContext = std::map<std::string, std::set<std::string>>;

TextsByContext literalsOfTheSources()
{
    TextsByContext texts;
    const fs::path root(ORVENNA_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        const auto context = kContextOfSource.find(fs::relative(entry.path(), root));
        std::set<std::string>& found = texts[context == kContextOfSource.end() ? "" : std::string(context->second)];
        std::ifstream in(entry.path());
        std::stringstream code;
        code << in.rdbuf();
        for (std::string& literal : stringLiterals(code.str()))
            if (!kNeverShown.contains(literal))
                found.insert(std::move(literal));
    }
    return texts;
}

TextsByContext japaneseOnly(TextsByContext texts)
{
    for (auto& [context, found] : texts)
        std::erase_if(found, [](const std::string& text) { return !isJapanese(text); });
    return texts;
}

// The names in "{name}", lower-case letters between braces.
std::set<std::string> placeholders(const std::string& text)
{
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", open + 1);
        if (end != std::string::npos && end > open + 1 && text[end] == '}')
            names.insert(text.substr(open + 1, end - open - 1));
    }
    return names;
}

class EnglishCatalogue : public ::testing::Test {
protected:
    const Translator& en = translator(Language::English);
    const TextsByContext literals = literalsOfTheSources();
    const TextsByContext byContext = japaneseOnly(literals);
    const std::set<std::string>& sources = byContext.at("");
    const std::set<std::string>& companionTexts = byContext.at(std::string(companion::kCompanionContext));
};

TEST_F(EnglishCatalogue, TheSourcesHoldTheTextsOfEveryPart)
{
    // The walk must reach every kind of text, or the tests below prove nothing.
    for (const char* text : {"クリックして選択", "天竜川", "こだま405号新大阪行き", "雨になりました",
                             "もしもし　あなた　気をつけてね　じゃー", "{station} 到着", "{from}と{to}の間",
                             "春の景色", "のぞみ69号　京都発車", "明日　東京に帰りましょう"})
        EXPECT_TRUE(sources.contains(text)) << text;
    EXPECT_FALSE(sources.contains("ＭＳ Ｐゴシック"));
    EXPECT_TRUE(literals.at("").contains("250km/h"));
    for (const char* text : {"乗車案内", "{station}に停車中", "発車まで {wait}", "発車チャイム：オフ"})
        EXPECT_TRUE(companionTexts.contains(text)) << text;
}

TEST_F(EnglishCatalogue, EveryJapaneseTextHasAnEnglishOne)
{
    // Keyed by context as well, so a translation filed under another context does not count for a
    // text.
    TextsByContext translated;
    for (const PoEntry& e : en.entries())
        translated[e.msgctxt].insert(e.msgid);
    for (const auto& [context, texts] : byContext)
        for (const std::string& text : texts)
            EXPECT_TRUE(translated[context].contains(text))
                << "no English for \"" << text << "\"" << (context.empty() ? "" : " in the context " + context);
}

TEST_F(EnglishCatalogue, EveryEntryBelongsToATextOfTheProgram)
{
    std::set<std::string> stations;
    for (const MapStation& s : mapStations())
        stations.insert(std::string(s.name));
    std::set<std::string> mapForms;
    for (const PoEntry& e : en.entries()) {
        if (e.msgctxt.empty()) {
            // A caption in letters may have an entry of its own where English writes it otherwise.
            EXPECT_TRUE(literals.at("").contains(e.msgid)) << "stale entry \"" << e.msgid << '"';
        } else if (e.msgctxt == companion::kCompanionContext) {
            // The companion may also give a board text a form of its own, as a train's name.
            EXPECT_TRUE(companionTexts.contains(e.msgid) || sources.contains(e.msgid))
                << "stale entry \"" << e.msgid << "\" of the ride companion";
        } else {
            EXPECT_EQ(e.msgctxt, kRouteMapContext) << e.msgid;
            EXPECT_TRUE(stations.contains(e.msgid)) << "no station \"" << e.msgid << '"';
            mapForms.insert(e.msgid);
        }
    }
    EXPECT_EQ(mapForms, stations) << "every station needs its route-map form";
}

TEST_F(EnglishCatalogue, TranslationsKeepThePlaceholdersAndLeaveNoJapanese)
{
    std::set<std::string> msgids;
    for (const PoEntry& e : en.entries()) {
        EXPECT_EQ(placeholders(e.msgstr), placeholders(e.msgid)) << e.msgid;
        EXPECT_FALSE(isJapanese(e.msgstr)) << e.msgid;
        // A text may appear once in each context, so the key joins both parts. The byte 0x04,
        // which gettext also uses between context and text, keeps them apart: "a" with "bc"
        // differs from "ab" with "c". `insert` reports false in `second` for a repeat.
        EXPECT_TRUE(msgids.insert(e.msgctxt + '\x04' + e.msgid).second) << "twice: " << e.msgid;
    }
}

}  // namespace
}  // namespace orvenna::language
