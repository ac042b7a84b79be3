/*
 * Feeds command lines to parseOptions() and checks which alternative of the returned variant comes
 * back: Options for a valid line, OptionError for a refused one, ShowHelp for a request for help.
 * Each test asks for the alternative it expects with std::get_if, which gives null for any other,
 * and asserts that before reading through the pointer. Accepted and refused lines are tables of
 * parameters, so a new case is usually just one more row.
 */
#include <gtest/gtest.h>

#include "desktop/options.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

// Puts a program name in front, as in a real argument list, so the cases hold only what a user
// would type after it. The list is taken by value, and the caller's own stays as it was.
ParsedOptions parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("orvenna"));
    return parseOptions(arguments);
}

TEST(Options, NoArgumentsLeaveTheClocksAlone)
{
    const ParsedOptions parsed = parse({});
    const auto* options = std::get_if<Options>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->clockStart.has_value());
    EXPECT_EQ(options->rate, 1);
}

// An empty clockStart means that no start time was given, and a rate of 1 is also what a line
// without --rate yields.
struct GoodCase {
    QStringList arguments;
    std::optional<QTime> clockStart;
    int rate;
};

class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, AreTakenAsGiven)
{
    const ParsedOptions parsed = parse(GetParam().arguments);
    const auto* options = std::get_if<Options>(&parsed);
    ASSERT_NE(options, nullptr) << GetParam().arguments.join(' ').toStdString();
    EXPECT_EQ(options->clockStart, GetParam().clockStart);
    EXPECT_EQ(options->rate, GetParam().rate);
}

// Values may follow after a space or an equals sign, and options may come in any order. The hour
// may have one digit and the seconds may be left out, as "0:00" shows. 1 and 600 are the ends of
// the accepted range of rates.
INSTANTIATE_TEST_SUITE_P(
    Options, GoodOptions,
    ::testing::Values(GoodCase{{"--clock", "07:10"}, QTime(7, 10), 1},
                      GoodCase{{"--clock=19:07:30"}, QTime(19, 7, 30), 1},
                      GoodCase{{"--clock", "0:00"}, QTime(0, 0), 1},
                      GoodCase{{"--clock", "23:59:59"}, QTime(23, 59, 59), 1},
                      GoodCase{{"--rate", "1"}, std::nullopt, 1},
                      GoodCase{{"--rate", "600"}, std::nullopt, 600},
                      GoodCase{{"--rate=60", "--clock", "12:00"}, QTime(12, 0), 60}));

TEST(Options, TrainAndTraceAreTakenAsGiven)
{
    struct Case {
        QStringList arguments;
        std::optional<MenuId> train;
        std::optional<QString> traceFile;
    };
    // The train is given by its number alone and comes back as the menu entry for it. "/tmp/a b"
    // shows that a space inside an argument stays part of the file name, since the line is already
    // split into arguments. Where --trace is not given, traceFile must stay empty.
    const Case cases[] = {
        {{"--train", "405"}, MenuId::mnu405, std::nullopt},
        {{"--train=413"}, MenuId::mnu413, std::nullopt},
        {{"--train", "414", "--trace", "ride.trace"}, MenuId::mnu414, "ride.trace"},
        {{"--trace=/tmp/a b", "--train", "425"}, MenuId::mnu425, "/tmp/a b"},
        {{"--train", "435", "--rate", "600"}, MenuId::mnu435, std::nullopt},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parse(c.arguments);
        const auto* options = std::get_if<Options>(&parsed);
        ASSERT_NE(options, nullptr) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options->train, c.train) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options->traceFile, c.traceFile) << c.arguments.join(' ').toStdString();
    }
}

class BadOptions : public ::testing::TestWithParam<QStringList> {};

TEST_P(BadOptions, AreRefusedWithAMessage)
{
    const ParsedOptions parsed = parse(GetParam());
    const auto* error = std::get_if<OptionError>(&parsed);
    ASSERT_NE(error, nullptr) << GetParam().join(' ').toStdString();
    // Only the presence of a message is checked, so its wording can change freely.
    EXPECT_FALSE(error->message.isEmpty());
}

// 0 and 601 lie just outside the accepted rates, and "2.5" is not a whole number. Minutes and
// seconds stop at 59, and "12:5" is refused because the minutes need two digits, although the hour
// does not. "40" is only the beginning of a train number, and "mnu405" is the name in the code,
// not what a user types. Options that lack their value, unknown options and stray words are errors
// as well.
INSTANTIATE_TEST_SUITE_P(Options, BadOptions,
                         ::testing::Values(QStringList{"--rate", "0"}, QStringList{"--rate", "601"},
                                           QStringList{"--rate", "-5"}, QStringList{"--rate", "2.5"},
                                           QStringList{"--rate", "fast"}, QStringList{"--rate"},
                                           QStringList{"--clock", "25:00"}, QStringList{"--clock", "12:60"},
                                           QStringList{"--clock", "12:00:60"}, QStringList{"--clock", "abc"},
                                           QStringList{"--clock", "1200"}, QStringList{"--clock", "12:5"},
                                           QStringList{"--verbose"}, QStringList{"extra"},
                                           QStringList{"--train", "406"}, QStringList{"--train", "40"},
                                           QStringList{"--train", "mnu405"}, QStringList{"--train"},
                                           QStringList{"--trace"}));

TEST(Options, HelpDescribesTheOptions)
{
    const ParsedOptions parsed = parse({"--help"});
    // Help is an alternative of its own, neither an error nor a set of options, so a caller can
    // tell it apart from both.
    const auto* help = std::get_if<ShowHelp>(&parsed);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text.contains("--clock"));
    EXPECT_TRUE(help->text.contains("--rate"));
    EXPECT_TRUE(help->text.contains("--train"));
    EXPECT_TRUE(help->text.contains("--trace"));
}

}  // namespace
}  // namespace orvenna::desktop
