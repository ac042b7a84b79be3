#include "companion/companion_texts.h"

#include "language/translator.h"

namespace orvenna::companion {

namespace {
using Kind = RidePosition::Kind;

constexpr Captions kJapanese = {
    .windowTitle = "乗車案内",
    .openCompanion = "乗車案内を開く",
    .alwaysOnTop = "常に手前に表示",
    .chooseTrain = "列車を選んでください",
    .trainColumn = "列車",
    .directionColumn = "区間",
    .firstDepartureColumn = "発車",
    .lastArrivalColumn = "終着",
    .todayColumn = "本日",
    .rideThisTrain = "この列車に乗る",
    .timetable = "時刻表",
    .stationColumn = "駅",
    .arriveColumn = "着",
    .departColumn = "発",
    .narrationLog = "案内の記録（新しい順）",
};

constexpr Captions kEnglish = {
    .windowTitle = "Ride companion",
    .openCompanion = "Open the ride companion",
    .alwaysOnTop = "Always on top",
    .chooseTrain = "Choose a train",
    .trainColumn = "Train",
    .directionColumn = "From – to",
    .firstDepartureColumn = "Departs",
    .lastArrivalColumn = "Arrives",
    .todayColumn = "Today",
    .rideThisTrain = "Ride this train",
    .timetable = "Timetable",
    .stationColumn = "Station",
    .arriveColumn = "Arrives",
    .departColumn = "Departs",
    .narrationLog = "What the board said (newest first)",
};

std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

bool english(Language language) { return language == Language::English; }

// The board's own catalogue, for the names the board shows too.
const language::Translator& catalogueOf(Language language)
{
    static const language::Translator japanese(Language::Japanese);
    static const language::Translator inEnglish(Language::English);
    return english(language) ? inEnglish : japanese;
}

std::string station(const Timetable& stops, std::size_t i, Language language)
{
    return stationName(stops[i].station, language);
}
}  // namespace

const Captions& captions(Language language) { return english(language) ? kEnglish : kJapanese; }

std::string stationName(std::string_view station, Language language) { return catalogueOf(language).shown(station); }

std::string trainName(journey::TrainId train, Language language)
{
    return catalogueOf(language).shown(journey::train(train).name);
}

std::string shortTime(std::int16_t minute) { return std::to_string(minute / 60) + ":" + twoDigits(minute % 60); }

std::string countdownText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const std::string rest = twoDigits(seconds % 60);
    if (hours == 0)
        return std::to_string(minutes) + ":" + rest;
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + rest;
}

std::string directionText(const TrainSummary& summary, Language language)
{
    return stationName(summary.from, language) + " → " + stationName(summary.to, language);
}

std::string todayText(const TrainSummary& summary, Language language)
{
    if (english(language))
        return summary.choosable ? "can be chosen now" : "over for today";
    return summary.choosable ? "乗車できます" : "本日は終了";
}

std::string nextDepartureText(const NextDeparture& next, Language language)
{
    const StopTimes& origin = timetable(next.train).front();
    const std::string time = shortTime(*origin.depart);
    const std::string wait = countdownText(next.secondsToGo);
    if (english(language))
        return "Next to leave: " + trainName(next.train, language) + ", " + stationName(origin.station, language) +
               " " + time + ", in " + wait;
    return "次に発車するのは " + trainName(next.train, language) + "　" + origin.station + " " + time + "発　あと " +
           wait;
}

std::string whereText(const RidePosition& position, const Timetable& stops, Language language)
{
    const bool en = english(language);
    switch (position.kind) {
    case Kind::Waiting: {
        const std::string departs = shortTime(*stops.front().depart);
        return en ? "waiting at " + station(stops, 0, language) + ", departs " + departs
                  : station(stops, 0, language) + "で発車待ち　" + departs + "発";
    }
    case Kind::Standing:
        return en ? "standing at " + station(stops, position.stop, language)
                  : station(stops, position.stop, language) + "に停車中";
    case Kind::Between: {
        const std::string from = station(stops, position.stop, language);
        const std::string to = station(stops, position.stop + 1, language);
        return en ? "between " + from + " and " + to : from + "と" + to + "の間";
    }
    case Kind::Arrived:
        return en ? "arrived at " + station(stops, position.stop, language)
                  : "終点 " + station(stops, position.stop, language) + "に到着しました";
    case Kind::Ended: return en ? "not running today" : "本日の運転は終了しました";
    }
    return {};
}

std::string nextArrivalText(const RidePosition& position, const Timetable& stops, Language language)
{
    if (!position.nextArrival)
        return {};
    const std::string name = station(stops, *position.nextArrival, language);
    const std::string time = shortTime(*stops[*position.nextArrival].arrive);
    const std::string wait = countdownText(*position.secondsToNextArrival);
    if (english(language))
        return "Next arrival: " + name + " " + time + ", in " + wait;
    return "次の到着：" + name + " " + time + "着　あと " + wait;
}

std::string chimeText(bool on, Language language)
{
    if (english(language))
        return on ? "Departure chime: on" : "Departure chime: off";
    return on ? "発車チャイム：オン" : "発車チャイム：オフ";
}

}  // namespace orvenna::companion
