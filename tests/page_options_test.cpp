// The page's address read by the core as the window's command line is: each
// parameter's value, the message for each bad one, and the test parameters.
#include <gtest/gtest.h>

#include <string>

#include "options/page_options.h"

namespace orvenna::options {
namespace {

using language::Language;

// Each row lists the options expected once the query is read; a parameter left out must keep its
// default, such as rate 1 or no train.
TEST(PageQuery, TakesEachParametersValue)
{
    struct Case {
        std::string query;
        int clockHour, clockMinute, clockSecond;  // -1: the device's clock
        int rate;
        std::optional<MenuId> train;
        std::optional<Language> language;
    };
    // An hour may have one digit, and seconds left out count as 0. %3A is decoded to a colon
    // before the time is read, so 23%3A59%3A59 gives 23:59:59. Of two train parameters the later
    // wins: 414 then 435 gives 435.
    const Case cases[] = {
        {"", -1, 0, 0, 1, std::nullopt, std::nullopt},
        {"?clock=07:05&rate=60&train=405&lang=en", 7, 5, 0, 60, MenuId::mnu405, Language::English},
        {"?clock=7:05:09", 7, 5, 9, 1, std::nullopt, std::nullopt},
        {"?clock=23%3A59%3A59&lang=ja", 23, 59, 59, 1, std::nullopt, Language::Japanese},
        {"?train=414&train=435", -1, 0, 0, 1, MenuId::mnu435, std::nullopt},
        {"?rate=600&lang=ko", -1, 0, 0, 600, std::nullopt, Language::Korean},
    };
    for (const Case& c : cases) {
        const PageQuery parsed = parsePageQuery(c.query);
        EXPECT_EQ(parsed.request, Request::Run) << c.query;
        EXPECT_EQ(parsed.complaint, std::nullopt) << c.query;
        const PageOptions& o = parsed.options;
        // An hour below 0 in the row means clockStart must be empty; the row's minute and second
        // are then not compared.
        EXPECT_EQ(o.clockStart.has_value(), c.clockHour >= 0) << c.query;
        if (o.clockStart) {
            EXPECT_EQ(o.clockStart->hour, c.clockHour) << c.query;
            EXPECT_EQ(o.clockStart->minute, c.clockMinute) << c.query;
            EXPECT_EQ(o.clockStart->second, c.clockSecond) << c.query;
        }
        EXPECT_EQ(o.rate, c.rate) << c.query;
        EXPECT_EQ(o.train, c.train) << c.query;
        EXPECT_EQ(o.languageGiven, c.language.has_value()) << c.query;
        if (c.language) {
            EXPECT_EQ(o.language, *c.language) << c.query;
        }
        EXPECT_EQ(o.seed, std::nullopt) << c.query;
        EXPECT_FALSE(o.virtualClock) << c.query;
        EXPECT_FALSE(o.traced) << c.query;
    }
}

TEST(PageQuery, TakesTheTestsParameters)
{
    // A parameter without an equals sign acts as a switch. The seed is 2^32 - 1, the largest the
    // option takes.
    const PageOptions o = parsePageQuery("?virtual&trace&clock=00:00&train=425&seed=4294967295").options;
    EXPECT_TRUE(o.virtualClock);
    EXPECT_TRUE(o.traced);
    EXPECT_EQ(o.seed, 4294967295u);
    // Seed 0 is a given value, not the absence of one: the optional must hold 0.
    EXPECT_EQ(parsePageQuery("?seed=0").options.seed, 0u);
}

TEST(PageQuery, RefusesEachBadValueWithTheWindowsMessage)
{
    // The messages spell the options as the command line does, with two dashes, though the value
    // came from the address.
    const std::string rate = "--rate takes a whole number from 1 to 600, not ";
    const std::string seed = "--seed takes a whole number from 0 to 4294967295, not ";
    struct Case {
        std::string query;
        std::string message;
    };
    // 4294967296 is one past the largest seed, and 1x shows that a number with anything after it
    // is refused. ?rate= gives an empty value, quoted as '', whereas ?train gives none and gets
    // another message. %1B is decoded to the escape byte, which the message writes out as \x1B
    // instead of passing it on raw.
    const Case cases[] = {
        {"?rate=0", rate + "'0'"},
        {"?rate=fast", rate + "'fast'"},
        {"?rate=", rate + "''"},
        {"?clock=25:00", "--clock takes a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not '25:00'"},
        {"?clock=07:05&train=406", "--train takes 405, 413, 414, 425 or 435, not '406'"},
        {"?lang=fr", "--lang takes ja, en, zh-Hans, zh-Hant or ko, not 'fr'"},
        {"?train", "--train needs a value"},
        {"?seed=4294967296", seed + "'4294967296'"},
        {"?seed=-1", seed + "'-1'"},
        {"?seed=1x", seed + "'1x'"},
        {"?virtual=yes", "--virtual takes no value"},
        {"?no-settings", "unknown argument '--no-settings'"},
        {"?trace=day.jsonl", "--trace takes no value"},
        {"?train=%1B[2J", "--train takes 405, 413, 414, 425 or 435, not '\\x1B[2J'"},
    };
    for (const Case& c : cases) {
        const PageQuery parsed = parsePageQuery(c.query);
        EXPECT_EQ(parsed.complaint, c.message) << c.query;
        // A refused value leaves the request at Run, so only the complaint tells it from a good
        // query.
        EXPECT_EQ(parsed.request, Request::Run) << c.query;
    }
}

TEST(PageQuery, HelpAndVersionAreShownInsteadOfTheBoard)
{
    EXPECT_EQ(parsePageQuery("?help").request, Request::Help);
    EXPECT_EQ(parsePageQuery("?clock=07:05&version").request, Request::Version);
    const std::string help = pageHelp();
    // The newline and two spaces before an option pin it to the start of a help line; the two
    // spaces after it pin its full spelling.
    for (const char* line : {"?clock=07:05&rate=60&train=405&lang=en", "\n  --clock HH:MM[:SS]  ", "\n  --rate N  ",
                             "\n  --train 405|413|414|425|435  ", "\n  --lang ja|en|zh-Hans|zh-Hant|ko  ", "\n  --seed N  ",
                             "\n  --virtual  ", "\n  --trace  "})
        EXPECT_NE(help.find(line), std::string::npos) << line;
    EXPECT_EQ(pageVersion(), "orvenna " ORVENNA_PROJECT_VERSION "\n");
}

}  // namespace
}  // namespace orvenna::options
