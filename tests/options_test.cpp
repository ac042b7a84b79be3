// The command line that every window takes, read by the core: each option's
// rule, the message for each bad value, and the text of --help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/option_table.h"
#include "options/query_arguments.h"
#include "options/utf16_text.h"
#include "options/window_options.h"

namespace orvenna::platform {
// Stands in LocalTime's own namespace so that argument-dependent lookup finds it when
// std::optional and EXPECT_EQ compare times; in the test's namespace they would not see it.
bool operator==(const LocalTime& a, const LocalTime& b)
{
    // Milliseconds count too, so a clock start parsed from whole seconds must leave them at zero.
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}
}  // namespace orvenna::platform

namespace orvenna::options {
namespace {

using Words = std::vector<std::string>;

// Makes one line of the arguments for failure messages: {"--rate", "0"} gives "--rate 0". The
// space is put before a word only once the text has something in it.
std::string joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Every row states all the options, not just the one it gives, so an option that disturbs another
// one's default also fails.
TEST(WindowCommandLine, TakesEachOptionsValueAsGiven)
{
    using language::Language;
    using platform::LocalTime;
    struct Case {
        Words arguments;
        // Empty stands for an option that was not given, here as for the train and the trace file;
        // the rate and the language have defaults instead, 1 and Japanese.
        std::optional<LocalTime> clockStart;
        int rate;
        std::optional<MenuId> train;
        std::optional<std::string> traceFile;
        Language language;
    };
    // A value may be the next word or follow an equals sign, and the last of a repeated option
    // wins: rates 5 and then 7 give 7. The hour may have one digit, as in 0:00. An option that
    // needs a value takes the next word whatever it looks like, so "--trace --rate" names a file
    // "--rate". File names are kept byte for byte, even where they are not valid UTF-8.
    const Case cases[] = {
        {{}, std::nullopt, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--clock", "07:10"}, LocalTime{7, 10, 0, 0}, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--clock=19:07:30"}, LocalTime{19, 7, 30, 0}, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--clock", "0:00"}, LocalTime{0, 0, 0, 0}, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--clock", "23:59:59"}, LocalTime{23, 59, 59, 0}, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--rate", "1"}, std::nullopt, 1, std::nullopt, std::nullopt, Language::Japanese},
        {{"--rate", "600"}, std::nullopt, 600, std::nullopt, std::nullopt, Language::Japanese},
        {{"--rate=60", "--clock", "12:00"}, LocalTime{12, 0, 0, 0}, 60, std::nullopt, std::nullopt, Language::Japanese},
        {{"--rate", "5", "--rate", "7"}, std::nullopt, 7, std::nullopt, std::nullopt, Language::Japanese},
        {{"--train", "405"}, std::nullopt, 1, MenuId::mnu405, std::nullopt, Language::Japanese},
        {{"--train=413"}, std::nullopt, 1, MenuId::mnu413, std::nullopt, Language::Japanese},
        {{"--train", "414", "--trace", "ride.trace"}, std::nullopt, 1, MenuId::mnu414, "ride.trace", Language::Japanese},
        {{"--trace=/tmp/a b", "--train", "425"}, std::nullopt, 1, MenuId::mnu425, "/tmp/a b", Language::Japanese},
        {{"--trace", "tr\xFF\xFE.jsonl"}, std::nullopt, 1, std::nullopt, "tr\xFF\xFE.jsonl", Language::Japanese},
        {{"--trace", "--rate"}, std::nullopt, 1, std::nullopt, "--rate", Language::Japanese},
        {{"--train", "435", "--lang", "en"}, std::nullopt, 1, MenuId::mnu435, std::nullopt, Language::English},
        {{"--lang=ja"}, std::nullopt, 1, std::nullopt, std::nullopt, Language::Japanese},
    };
    for (const Case& c : cases) {
        // Names the row in the message of whichever check below fails.
        SCOPED_TRACE(joined(c.arguments));
        const WindowCommandLine parsed = parseWindowCommandLine(c.arguments);
        EXPECT_EQ(parsed.complaint, std::nullopt);
        EXPECT_EQ(parsed.request, Request::Run);
        EXPECT_EQ(parsed.options.clockStart, c.clockStart);
        EXPECT_EQ(parsed.options.rate, c.rate);
        // The number given on the command line arrives as the menu command that chooses that
        // train.
        EXPECT_EQ(parsed.options.train, c.train);
        EXPECT_EQ(parsed.options.traceFile, c.traceFile);
        EXPECT_EQ(parsed.options.language, c.language);
    }
}

// Compares whole messages, so a change of wording in the parser has to be made here too.
TEST(WindowCommandLine, RefusesEachBadValueNamingItEscapedAndShortened)
{
    const std::string trains = "405, 413, 414, 425 or 435";
    const std::string clock = "--clock takes a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not ";
    const std::string rate = "--rate takes a whole number from 1 to 600, not ";
    struct Case {
        Words arguments;
        std::string message;
    };
    // Being in range is not enough: 0600 is refused for its leading zero, and 12:5 because minutes
    // need two digits. Control bytes and bytes that are not valid UTF-8 are quoted as \x and two
    // hex digits, while valid text such as the Arabic digits is quoted as it is. A long value is
    // cut, here from 120,000 nines to 32 and an ellipsis. An unknown argument is quoted whole,
    // with any value after its equals sign.
    const Case cases[] = {
        {{"--rate", "0"}, rate + "'0'"},
        {{"--rate", "601"}, rate + "'601'"},
        {{"--rate", "0600"}, rate + "'0600'"},
        {{"--rate", "-5"}, rate + "'-5'"},
        {{"--rate", "2.5"}, rate + "'2.5'"},
        {{"--rate", "fast"}, rate + "'fast'"},
        {{"--rate="}, rate + "''"},
        {{"--rate"}, "--rate needs a value"},
        {{"--clock", "25:00"}, clock + "'25:00'"},
        {{"--clock", "24:00"}, clock + "'24:00'"},
        {{"--clock", "12:60"}, clock + "'12:60'"},
        {{"--clock", "12:00:60"}, clock + "'12:00:60'"},
        {{"--clock", "12:00:00:00"}, clock + "'12:00:00:00'"},
        {{"--clock", "abc"}, clock + "'abc'"},
        {{"--clock", "1200"}, clock + "'1200'"},
        {{"--clock", "12:5"}, clock + "'12:5'"},
        {{"--clock", "7:5"}, clock + "'7:5'"},
        {{"--clock", "١٢:٠٠"}, clock + "'١٢:٠٠'"},
        {{"--train", "406"}, "--train takes " + trains + ", not '406'"},
        {{"--train", "40"}, "--train takes " + trains + ", not '40'"},
        {{"--train", "mnu405"}, "--train takes " + trains + ", not 'mnu405'"},
        {{"--train", ""}, "--train takes " + trains + ", not ''"},
        {{"--train", "x\x1B[2J\a"}, "--train takes " + trains + ", not 'x\\x1B[2J\\x07'"},
        {{"--train", std::string(120'000, '9')}, "--train takes " + trains + ", not '" + std::string(32, '9') + "…'"},
        {{"--train"}, "--train needs a value"},
        {{"--lang", "fr"}, "--lang takes ja, en, zh-Hans, zh-Hant or ko, not 'fr'"},
        {{"--lang", "\xFF" "en"}, "--lang takes ja, en, zh-Hans, zh-Hant or ko, not '\\xFFen'"},
        {{"--trace"}, "--trace needs a value"},
        {{"--verbose"}, "unknown argument '--verbose'"},
        {{"--verbose=\x9B"}, "unknown argument '--verbose=\\x9B'"},
        {{"extra"}, "unknown argument 'extra'"},
        {{"--clock", "07:00", "-"}, "unknown argument '-'"},
    };
    // The complaint is optional, and an empty one never equals a message, so a bad value that is
    // accepted fails here.
    for (const Case& c : cases)
        EXPECT_EQ(parseWindowCommandLine(c.arguments).complaint, c.message) << joined(c.arguments);
}

TEST(WindowCommandLine, HelpAndVersionWinWhereTheyStand)
{
    struct Case {
        Words arguments;
        Request request;
    };
    // Reading stops at the first of these options. "--version --help" therefore asks for the
    // version, and the rate of 0 after --help, which would otherwise be refused, raises no
    // complaint.
    const Case cases[] = {
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"-v"}, Request::Version},
        {{"--rate", "5", "--version", "--help"}, Request::Version},
        {{"--help", "--rate", "0"}, Request::Help},
    };
    for (const Case& c : cases) {
        const WindowCommandLine parsed = parseWindowCommandLine(c.arguments);
        EXPECT_EQ(parsed.request, c.request) << joined(c.arguments);
        EXPECT_EQ(parsed.complaint, std::nullopt) << joined(c.arguments);
    }
    // A bad value before them is still a bad value.
    EXPECT_NE(parseWindowCommandLine({"--rate", "0", "--help"}).complaint, std::nullopt);
}

// Japanese is also the default, so the language alone cannot tell whether --lang was given;
// languageGiven carries that difference.
TEST(WindowCommandLine, TellsALanguageGivenAndNoSettings)
{
    const WindowOptions none = parseWindowCommandLine({}).options;
    EXPECT_FALSE(none.languageGiven);
    EXPECT_FALSE(none.noSettings);
    const WindowOptions given = parseWindowCommandLine({"--lang", "ja", "--no-settings"}).options;
    EXPECT_TRUE(given.languageGiven);
    EXPECT_EQ(given.language, language::Language::Japanese);
    EXPECT_TRUE(given.noSettings);
    // A refused language leaves the flag unset, as if the option had not been there.
    EXPECT_FALSE(parseWindowCommandLine({"--lang", "fr"}).options.languageGiven);
    // This option is a plain switch, and giving it a value is an error.
    EXPECT_NE(parseWindowCommandLine({"--no-settings=yes"}).complaint, std::nullopt);
}

TEST(WindowCommandLine, HelpShowsEveryOptionWithItsValueAndTheTrains)
{
    const std::string help = windowHelp();
    // With 0 as its start, rfind can match only at the very beginning, so this checks that the
    // help opens with the usage line and leaves the rest to the loop below.
    EXPECT_EQ(help.rfind("usage: orvenna [--clock HH:MM[:SS]] [--rate N] [--train 405|413|414|425|435] [--trace FILE] "
                         "[--lang ja|en|zh-Hans|zh-Hant|ko] [--no-settings]\n",
                         0),
              0u)
        << help;
    // The newline and two spaces in front tie an option to the start of its own line in the list;
    // without them its mention in the usage line would be enough to pass.
    for (const char* line : {"\n  --clock HH:MM[:SS]  ", "\n  --rate N  ", "(1 to 600)", "\n  --train 405|413|414|425|435  ",
                             "\n  --trace FILE  ", "\n  --lang ja|en|zh-Hans|zh-Hant|ko  ", "\n  --no-settings  ", "\n  --help, -h  ",
                             "\n  --version, -v  ", "Shift+F10", "(Ctrl+T)", "orvenna/settings.ini"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
    // The version macro must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(windowVersion(), "orvenna " ORVENNA_PROJECT_VERSION "\n");
}

// Checks the translation by itself first, then two queries carried on through the command line's
// parser.
TEST(QueryArguments, AreThePagesParametersAsOptions)
{
    struct Case {
        std::string query;
        Words arguments;
    };
    // The leading question mark may be missing, and empty pieces, as between two ampersands, are
    // dropped. A plus becomes a space and %2F a slash. A name without an equals sign becomes a
    // bare switch, while "rate=" keeps its sign and so counts as an empty value. A broken escape
    // such as %4 or %zz1 stays as written.
    const Case cases[] = {
        {"", {}},
        {"?", {}},
        {"?clock=07:05&train=405", {"--clock=07:05", "--train=405"}},
        {"clock=07%3A05&&lang=en", {"--clock=07:05", "--lang=en"}},
        {"trace=a+b%2Fc", {"--trace=a b/c"}},
        {"help", {"--help"}},
        {"rate=", {"--rate="}},
        {"train=%4", {"--train=%4"}},
        {"train=%zz1", {"--train=%zz1"}},
        {"lang=%E6%97%A5", {"--lang=日"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(queryArguments(c.query), c.arguments) << c.query;
    // Through the windows' rules and messages.
    EXPECT_EQ(parseWindowCommandLine(queryArguments("?train=413&rate=60")).options.rate, 60);
    // %1B is decoded to the control byte on the way in and written out as an escape in the
    // message.
    EXPECT_EQ(parseWindowCommandLine(queryArguments("?train=%1B[2J")).complaint,
              "--train takes 405, 413, 414, 425 or 435, not '\\x1B[2J'");
}

TEST(Utf16Text, CarriesEveryUnitThroughUtf8AndBack)
{
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    // The rows cover UTF-8 lengths from one byte to four. U+1F683 is the pair D83D DE83 in UTF-16
    // and must become one sequence of four bytes, not two of three. In the last row the low
    // surrogate comes before the high one, so they form no pair and each gets three bytes of its
    // own.
    const Case cases[] = {
        {u"trace.jsonl", "trace.jsonl"},
        {u"Z:\\tmp\\トレース.jsonl", "Z:\\tmp\\トレース.jsonl"},
        {u"\u00E9\u0800\uFFFF", "\xC3\xA9\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"\U0001F683", "\xF0\x9F\x9A\x83"},
        // Lone surrogates, which Windows allows in names: the bytes of their code points.
        {std::u16string(1, char16_t(0xD800)) + u"a", "\xED\xA0\x80" "a"},
        {u"a" + std::u16string(1, char16_t(0xDFFF)), "a\xED\xBF\xBF"},
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80"},
    };
    // Both directions are checked on each row, so text must come back unit for unit, lone
    // surrogates included.
    for (const Case& c : cases) {
        EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    }
}

}  // namespace
}  // namespace orvenna::options
