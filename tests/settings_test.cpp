/*
 * Checks that settings last from one run to the next through a text file, and what happens when
 * that file is damaged, is a folder, or is about to be replaced when the program stops. The file
 * tests share a fixture that gives each a fresh folder. Its stores all open the same path and add
 * their warnings to one list, so opening another store stands for the next run. Changes go through
 * change(), which writes the file at once if a setting differs; the tests then read the file or
 * open it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "support/child_process.h"

namespace orvenna::settings {
namespace {

namespace fs = std::filesystem;
using language::Language;

// A folder of its own for each test, removed with everything in it.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = test::uniqueTempPath("orvenna-settings-test");
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        // A folder that lost its write permission could not be emptied, so the rights come back
        // first.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }

    // SetUp does not make the orvenna folder: a first run has to create it when it writes.
    fs::path file() const { return dir_ / "orvenna" / "settings.ini"; }
    void writeFile(const std::string& contents) const
    {
        fs::create_directories(file().parent_path());
        // Binary mode keeps the bytes as given, since tests compare them exactly. The temporary
        // stream closes at the end of the statement, so the file is complete before a store opens
        // it.
        std::ofstream(file(), std::ios::binary) << contents;
    }
    std::string readFile() const
    {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }
    std::vector<fs::path> filesInFolder() const
    {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(file().parent_path()))
            names.push_back(entry.path().filename());
        return names;
    }
    // The callback holds this fixture, so the store must not outlive it. Each warning is copied,
    // because a view does not keep its text alive.
    SettingsStore open() { return SettingsStore(file(), [this](std::string_view w) { warnings_.emplace_back(w); }); }

    fs::path dir_;
    std::vector<std::string> warnings_;
};

// Mixes set and unset values: only colours 0, 3 and 6 are chosen and the reminders are left out,
// so a round trip must bring back the gaps too.
Settings everythingSet()
{
    Settings s;
    s.language = Language::English;
    s.colours[0] = Colour::rgb(0x0000FF);
    s.colours[3] = Colour::rgb(0x123456);
    s.colours[6] = Colour::rgb(0xFFFFFF);
    // The array has to exist before its entries can be written. Entry 2, for example, becomes
    // 0x1E1E1E.
    s.customColours = CustomColours{};
    for (std::size_t i = 0; i < s.customColours->size(); ++i)
        (*s.customColours)[i] = Colour::rgb(static_cast<std::uint32_t>(i * 0x0F0F0F));
    s.set(Switch::AlwaysOnTop, true);
    s.set(Switch::CompanionOpen, true);
    s.setPlace(Place::Board, {-1200, 40});
    s.setPlace(Place::Companion, {1930, 1000});
    s.announceNarration = false;
    return s;
}

TEST(SettingsPaths, FollowTheDesktopsConventions)
{
#ifndef _WIN32  // a path without a drive is not absolute there
    // The first argument counts only if it is an absolute path; otherwise .config under the second
    // is used.
    EXPECT_EQ(xdgSettingsFile("/xdg", "/home/r"), fs::path("/xdg/orvenna/settings.ini"));
    EXPECT_EQ(xdgSettingsFile("", "/home/r"), fs::path("/home/r/.config/orvenna/settings.ini"));
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    EXPECT_EQ(xdgSettingsFile("config", "/home/r"), fs::path("/home/r/.config/orvenna/settings.ini"));
#endif
    EXPECT_EQ(appDataSettingsFile(fs::path("C:/Users/r/AppData/Roaming")),
              fs::path("C:/Users/r/AppData/Roaming") / "Orvenna" / "settings.ini");
}

TEST(StartLanguage, IsTheCommandLinesElseTheRidersElseTheDesktops)
{
    Settings chosenEnglish;
    chosenEnglish.language = Language::English;
    constexpr Language ja = Language::Japanese, en = Language::English;
    EXPECT_EQ(startLanguage(ja, chosenEnglish, en), ja);
    EXPECT_EQ(startLanguage(std::nullopt, chosenEnglish, ja), en);
    // An empty Settings stands for a rider who has chosen no language.
    EXPECT_EQ(startLanguage(std::nullopt, Settings{}, en), en);
    EXPECT_EQ(startLanguage(std::nullopt, Settings{}, ja), ja);
}

TEST_F(SettingsFileTest, WhatOneRunChangesTheNextReads)
{
    {
        // This store is destroyed before the second opens, so what the second sees can only have
        // come from the file.
        SettingsStore first = open();
        EXPECT_EQ(first.settings(), Settings{});
        EXPECT_FALSE(fs::exists(file())) << "written before anything changed";
        first.change([](Settings& s) { s = everythingSet(); });
    }
    const SettingsStore second = open();
    EXPECT_EQ(second.settings(), everythingSet());
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"settings.ini"});
}

TEST_F(SettingsFileTest, TheFileIsWrittenOnlyWhenASettingChanges)
{
    writeFile("language = en\n");
    // Taken before the store opens, so that reading the file is also shown to leave it alone.
    const auto before = fs::last_write_time(file());
    SettingsStore store = open();
    store.change([](Settings& s) { s.language = Language::English; });
    EXPECT_EQ(readFile(), "language = en\n");
    EXPECT_EQ(fs::last_write_time(file()), before);
    store.change([](Settings& s) { s.language = Language::Japanese; });
    EXPECT_NE(readFile().find("language = ja\n"), std::string::npos) << readFile();
}

TEST_F(SettingsFileTest, UnknownKeysAndTheirPlacesAreKept)
{
    writeFile("# mine\nfuture.key = some value\nlanguage = en\n\nzzz = 1\n");
    SettingsStore store = open();
    store.change([](Settings& s) { s.set(Switch::AlwaysOnTop, true); });
    const std::string text = readFile();
    // Known and unknown pairs keep their order, while the blank line before zzz is not carried
    // over.
    EXPECT_NE(text.find("future.key = some value\nlanguage = en\nzzz = 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("always_on_top = true\n"), std::string::npos) << text;
    EXPECT_EQ(open().settings().language, Language::English);
}

TEST_F(SettingsFileTest, ValuesOutOfRangeAreIgnoredOneByOne)
{
    // Four of the twelve lines are usable: colours 1 and 6, the open companion and the board's
    // place. Each of the others costs only its own key. 0x1234567 has a digit too many, and two
    // entries do not make a full set of custom colours.
    writeFile("language = fr\n"
              "colour.board_text = sys:ButtonFace\n"
              "colour.board_background = 0x00FF00\n"
              "colour.status_text = 0x1234567\n"
              "colour.track = green\n"
              "colour.nozomi_body = 0xC0C0C0\n"
              "custom_colours = 0x000000,0x111111\n"
              "always_on_top = yes\n"
              "companion_open = true\n"
              "position.board = 10,-20\n"
              "position.companion = 5,x\n"
              "announce_narration = on\n");
    Settings expected;
    expected.colours[1] = Colour::rgb(0x00FF00);
    expected.colours[6] = Colour::rgb(0xC0C0C0);
    expected.set(Switch::CompanionOpen, true);
    expected.setPlace(Place::Board, {10, -20});
    EXPECT_EQ(open().settings(), expected);
    EXPECT_TRUE(warnings_.empty());

    // A coordinate may reach 1048576 either way, and one more is refused. The form is strict: two
    // numbers, one comma, no space. 99999999999 would not even fit a 32-bit int.
    const std::pair<const char*, bool> positions[] = {
        {"0,0", true},      {"-1048576,1048576", true}, {"1048577,0", false}, {"1,2,3", false},
        {"1", false},       {"1, 2", false},           {"1,", false},        {"99999999999,1", false},
    };
    for (const auto& [text, valid] : positions) {
        writeFile(std::string("position.board = ") + text + "\n");
        EXPECT_EQ(open().settings().place(Place::Board).has_value(), valid) << text;
    }
}

TEST_F(SettingsFileTest, AFileThatIsNoSettingsFileGivesTheDefaultsOnceToldAndStaysUntilAChange)
{
    // The first line and the final newline push the file past the limit. The filler is a plain
    // comment line, so the size is what gets it refused.
    const std::string huge = "language = en\n" + std::string(kMaxSettingsFileBytes, '#') + "\n";
    // Each of these is refused as a whole, so a good language line in it is not kept either. The
    // literal is split after \x7F because the E would otherwise be read as another hex digit.
    const std::string cases[] = {
        "",
        "language = en\nthis line is no setting\n",
        "language = en\nlanguage = ja\n",
        "Language = en\n",
        "\x7F" "ELF\x02\x01\x01",
        huge,
    };
    for (const std::string& contents : cases) {
        warnings_.clear();
        writeFile(contents);
        SettingsStore store = open();
        EXPECT_EQ(store.settings(), Settings{}) << contents.substr(0, 40);
        ASSERT_EQ(warnings_.size(), 1u) << contents.substr(0, 40);
        EXPECT_TRUE(warnings_[0].starts_with(file().string() + ": ")) << warnings_[0];
        EXPECT_EQ(readFile(), contents) << "overwritten before a change";
        store.change([](Settings& s) { s.language = Language::English; });
        EXPECT_EQ(open().settings().language, Language::English) << contents.substr(0, 40);
        // The change replaced the bad file, so opening it again brings no second warning.
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileGivesTheDefaultsAndAFailedWriteIsToldOnce)
{
    fs::create_directories(file());
    SettingsStore store = open();
    EXPECT_EQ(store.settings(), Settings{});
    ASSERT_EQ(warnings_.size(), 1u);
    store.change([](Settings& s) { s.language = Language::English; });
    store.change([](Settings& s) { s.set(Switch::AlwaysOnTop, true); });
    // One warning is for the failed read and one for the first failed write; the second change
    // cannot be written either but adds none.
    EXPECT_EQ(warnings_.size(), 2u) << "a failed write told more than once";
    EXPECT_EQ(store.settings().language, Language::English) << "the settings must hold for the run";
    EXPECT_TRUE(store.settings().on(Switch::AlwaysOnTop));
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"settings.ini"}) << "a new file left behind";
}

// Stands for the program stopping at the worst moment.
struct Crash {};

TEST_F(SettingsFileTest, AStopBetweenTheNewFileAndItsRenameLeavesTheOldFile)
{
    {
        SettingsStore store = open();
        store.change([](Settings& s) { s.language = Language::English; });
    }
    const std::string old = readFile();
    {
        SettingsStore store = open();
        fs::path fresh;
        // The hook gets the new file's path once it is written and before it is renamed over the
        // old one; throwing here ends the change at that point.
        store.setBeforeReplacing([&fresh](const fs::path& written) {
            fresh = written;
            throw Crash{};
        });
        EXPECT_THROW(store.change([](Settings& s) { s = everythingSet(); }), Crash);
        // A rename can replace a file in one step only within one file system, which the same
        // folder ensures.
        EXPECT_EQ(fresh.parent_path(), file().parent_path()) << "the new file must lie beside the old";
        EXPECT_EQ(readFile(), old);
        // The new file is complete, though it never took the old one's place.
        std::ifstream in(fresh, std::ios::binary);
        std::ostringstream written;
        written << in.rdbuf();
        EXPECT_EQ(readSettings(*SettingsText::parse(written.str())), everythingSet());
    }
    // The leftover new file must not disturb the next run, which reads the old settings without a
    // warning.
    const SettingsStore next = open();
    EXPECT_EQ(next.settings().language, Language::English);
    EXPECT_FALSE(next.settings().on(Switch::AlwaysOnTop));
    EXPECT_TRUE(warnings_.empty());
}

TEST(SettingsStoreInMemory, KeepsChangesForTheRunAndTouchesNoFile)
{
    // Made without a path or a warning callback, this store keeps its changes in memory alone.
    SettingsStore store;
    store.change([](Settings& s) { s.language = Language::English; });
    EXPECT_EQ(store.settings().language, Language::English);
}

}  // namespace
}  // namespace orvenna::settings
