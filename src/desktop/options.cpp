/*
 * Turns the command line into exactly one of four results: the options to run with, a help text, a
 * version text or an error message. Qt's parser first sorts the arguments by the declared options.
 * Help, version and stray arguments are then settled in that order, and only after them do small
 * strict parsers convert the values. The first value that does not convert ends the work with its
 * own message. Nothing is printed here and the program is not ended here.
 */
#include "desktop/options.h"

#include <QCommandLineParser>
#include <QStringView>

#include "journey/train_command.h"
#include "program_version.h"

namespace orvenna::desktop {

namespace {

// A number of `least` to `most` ASCII digits. Parsed by hand: a regular
// expression would bring in and compile PCRE2 for two tiny patterns.
std::optional<int> digits(QStringView text, qsizetype least, qsizetype most)
{
    // The upper bound also keeps the sum below from overflowing: callers ask for at most three
    // digits, so it stays at 999 or less.
    if (text.size() < least || text.size() > most)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Compared with the ASCII digits themselves, as QChar::isDigit would also accept digits of
        // other scripts. A sign or a blank fails here too.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// H:MM, HH:MM, H:MM:SS or HH:MM:SS.
std::optional<QTime> parseClock(const QString& text)
{
    const QList<QStringView> parts = QStringView(text).split(u':');
    // The split keeps empty parts: "12:" gives two, and the empty second one is refused by the
    // digit count below.
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    const std::optional<int> hour = digits(parts[0], 1, 2);
    const std::optional<int> minute = digits(parts[1], 2, 2);
    // Seconds left out count as 0, but given ones need two digits: "9:05" is 09:05:00, while
    // "9:05:7" is refused.
    const std::optional<int> second = parts.size() == 3 ? digits(parts[2], 2, 2) : 0;
    // The optionals are tested first because the same condition then reads them. QTime::isValid
    // refuses what two digits still allow, such as 24:00 or 12:60.
    if (!hour || !minute || !second || !QTime::isValid(*hour, *minute, *second))
        return std::nullopt;
    return QTime(*hour, *minute, *second);
}

// Three digits can spell 0 to 999, so the range is checked afterwards: "007" gives 7, while "0"
// and "601" give nothing.
std::optional<int> parseRate(const QString& text)
{
    const std::optional<int> rate = digits(text, 1, 3);
    if (!rate || *rate < 1 || *rate > kMaxRate)
        return std::nullopt;
    return rate;
}

}  // namespace

ParsedOptions parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Ride along on a Kodama train between Tokyo and Shin-Osaka.\n"
        "A right click on the board (or the menu key, or Shift+F10) opens the window's own menu:\n"
        "the ride companion (Ctrl+T), always on top, the language, the design's colours, help.\n"
        "The settings are kept in $XDG_CONFIG_HOME/orvenna/settings.ini (~/.config without it)."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption clock(QStringLiteral("clock"),
                                   QStringLiteral("Start the local clock at HH:MM or HH:MM:SS (24-hour) instead of the system time."),
                                   QStringLiteral("HH:MM[:SS]"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("Run the clocks N times faster (1 to %1).").arg(kMaxRate),
                                  QStringLiteral("N"));
    const QCommandLineOption train(QStringLiteral("train"),
                                   QStringLiteral("Choose train N (405, 413, 414, 425 or 435) at the start."),
                                   QStringLiteral("N"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("Write every handler run to FILE as a JSON line, as it happens."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Show the texts in Japanese (ja) or English (en); without it, "
                                                 "the language chosen last, else the desktop's."),
                                  QStringLiteral("ja|en"));
    const QCommandLineOption noSettings(QStringLiteral("no-settings"),
                                        QStringLiteral("Run with the design's settings and write no settings file."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(clock);
    parser.addOption(rate);
    parser.addOption(train);
    parser.addOption(trace);
    parser.addOption(lang);
    parser.addOption(noSettings);

    // parse() reports a failure by its return value, where process() would print a message and end
    // the program itself. In exchange, help and version must be asked for by hand below.
    if (!parser.parse(arguments))
        return OptionError{parser.errorText()};
    // Asked before any value is converted, so "--help --rate 0" still shows the help. An unknown
    // option has already failed above, even beside --help.
    if (parser.isSet(help))
        return ShowHelp{parser.helpText()};
    if (parser.isSet(version))
        return ShowVersion{QStringLiteral("orvenna %1").arg(QLatin1String(kProgramVersion))};
    if (!parser.positionalArguments().isEmpty())
        return OptionError{QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())};

    Options options;
    if (parser.isSet(clock)) {
        // For an option given more than once, value() returns the last one. An empty result can
        // only mean a bad time here, since the option is known to be set.
        options.clockStart = parseClock(parser.value(clock));
        if (!options.clockStart)
            return OptionError{QStringLiteral("--clock wants a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not '%1'.")
                                   .arg(parser.value(clock))};
    }
    if (parser.isSet(rate)) {
        const std::optional<int> value = parseRate(parser.value(rate));
        // The limit is filled in before the user's text, so a "%1" typed by the user is not taken
        // for a placeholder.
        if (!value)
            return OptionError{QStringLiteral("--rate wants a whole number from 1 to %1, not '%2'.")
                                   .arg(kMaxRate)
                                   .arg(parser.value(rate))};
        options.rate = *value;
    }
    if (parser.isSet(train)) {
        options.train = journey::trainCommand(parser.value(train).toStdString());
        if (!options.train)
            return OptionError{QStringLiteral("--train wants 405, 413, 414, 425 or 435, not '%1'.").arg(parser.value(train))};
    }
    // Any text is taken as it stands; the file is not opened here.
    if (parser.isSet(trace))
        options.traceFile = parser.value(trace);
    if (parser.isSet(lang)) {
        const std::optional<language::Language> value = language::parseLanguage(parser.value(lang).toStdString());
        if (!value)
            return OptionError{QStringLiteral("--lang wants ja or en, not '%1'.").arg(parser.value(lang))};
        // The language has a default, so it alone cannot tell "--lang ja" from no option at all;
        // the flag beside it can.
        options.language = *value;
        options.languageGiven = true;
    }
    options.noSettings = parser.isSet(noSettings);
    return options;
}

}  // namespace orvenna::desktop
