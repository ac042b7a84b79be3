#include "desktop/options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace orvenna::desktop {

namespace {

std::optional<QTime> parseClock(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    return QTime(hour, minute, second);
}

std::optional<int> parseRate(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int rate = text.toInt();
    if (rate < 1 || rate > kMaxRate)
        return std::nullopt;
    return rate;
}

}  // namespace

ParsedOptions parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ride along on a Kodama train between Tokyo and Shin-Osaka."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption clock(QStringLiteral("clock"),
                                   QStringLiteral("Start the local clock at HH:MM or HH:MM:SS (24-hour) instead of the system time."),
                                   QStringLiteral("HH:MM[:SS]"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("Run the clocks N times faster (1 to %1).").arg(kMaxRate),
                                  QStringLiteral("N"));
    parser.addOption(help);
    parser.addOption(clock);
    parser.addOption(rate);

    if (!parser.parse(arguments))
        return OptionError{parser.errorText()};
    if (parser.isSet(help))
        return ShowHelp{parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        return OptionError{QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())};

    Options options;
    if (parser.isSet(clock)) {
        options.clockStart = parseClock(parser.value(clock));
        if (!options.clockStart)
            return OptionError{QStringLiteral("--clock wants a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not '%1'.")
                                   .arg(parser.value(clock))};
    }
    if (parser.isSet(rate)) {
        const std::optional<int> value = parseRate(parser.value(rate));
        if (!value)
            return OptionError{QStringLiteral("--rate wants a whole number from 1 to %1, not '%2'.")
                                   .arg(kMaxRate)
                                   .arg(parser.value(rate))};
        options.rate = *value;
    }
    return options;
}

}  // namespace orvenna::desktop
