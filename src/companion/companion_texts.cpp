/*
 * Builds the companion's texts from ride data: a Japanese text or pattern is looked up in the
 * language's catalogue, and names, times and waits are filled in. Two small helpers add the
 * companion's context to these lookups, while station names on their own are looked up without it.
 * Longer texts are put together from shorter ones, as the log is from ride headings and narration
 * lines. The fixed captions are made once for each language and kept; the sentences with changing
 * values are built anew at each call.
 */
#include "companion/companion_texts.h"

#include <array>
#include <mutex>
#include <optional>

#include "language/translator.h"

namespace orvenna::companion {

namespace {
using Kind = RidePosition::Kind;

const language::Translator& catalogueOf(Language language) { return language::translator(language); }

// One of the companion's own texts in the language.
std::string shown(std::string_view japanese, Language language)
{
    return catalogueOf(language).shown(japanese, kCompanionContext);
}

std::string filled(std::string_view pattern, std::initializer_list<language::Piece> pieces, Language language)
{
    return catalogueOf(language).fill(pattern, pieces, kCompanionContext);
}

// What a pattern says after its number, with the space the language writes
// before the unit ("5分前", "5 min before").
std::string afterTheNumber(std::string_view pattern)
{
    constexpr std::string_view number = "{minutes}";
    const std::size_t at = pattern.find(number);
    // Keeps the space after the placeholder: "{minutes} min before" leaves " min before". A
    // pattern without the placeholder comes back whole.
    return std::string(at == std::string_view::npos ? pattern : pattern.substr(at + number.size()));
}

Captions captionsIn(Language language)
{
    const auto t = [language](std::string_view japanese) { return shown(japanese, language); };
    // Designated initialisers have to follow the order of the members in Captions. A member left
    // out here would be an empty string, not an error.
    return {
        .windowTitle = t("乗車案内"),
        .openCompanion = t("乗車案内を開く"),
        .alwaysOnTop = t("常に手前に表示"),
        .onTopNotOnWayland = t("Wayland では、プログラムが窓を常に手前に置くことはできません。"),
        .onTopNotByWindowManager = t("このデスクトップのウィンドウマネージャーは、窓を常に手前に置くことができません。"),
        .announceNarration = t("読み上げ"),
        .chooseTrain = t("列車を選んでください"),
        .trainColumn = t("列車"),
        .directionColumn = t("区間"),
        .firstDepartureColumn = t("発車"),
        .lastArrivalColumn = t("終着"),
        .todayColumn = t("本日"),
        .rideThisTrain = t("この列車に乗る"),
        .timetable = t("時刻表"),
        .stationColumn = t("駅"),
        .arriveColumn = t("着"),
        .departColumn = t("発"),
        .narrationLog = t("案内の記録（新しい順、今回と前回の乗車）"),
        .remindMe = t("発車と到着の前に知らせる"),
        .minutesBefore = afterTheNumber(t("{minutes}分前")),
        .languageMenu = t("言語"),
        .restoreColours = t("元の色に戻す"),
        .howToUse = t("使い方"),
        .about = t("Orvenna について"),
    };
}

// Holds for 0 to 99 only: 7 gives "07", but with 100 the first character would no longer be a
// digit.
std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// Station names go into the patterns in Japanese: the catalogue translates
// them with the pattern.
const std::string& station(const Timetable& stops, std::size_t i) { return stops[i].station; }
}  // namespace

// Each made at its first use, so that a program in Japanese never reads a
// catalogue.
const Captions& captions(Language language)
{
    struct Made {
        std::once_flag once;
        std::optional<Captions> captions;
    };
    // One slot for each language, picked by the enum's value, so the values must run from 0 to
    // kLanguageCount - 1. A slot is not written again once made, so the reference handed out stays
    // good until the program ends.
    static std::array<Made, language::kLanguageCount> made;
    Made& slot = made[static_cast<std::size_t>(language)];
    // Several threads may ask for the same language at once: one makes the captions and the others
    // wait for it. If making them throws, the flag stays unset and the next call tries again.
    std::call_once(slot.once, [&] { slot.captions = captionsIn(language); });
    return *slot.captions;
}

std::string_view nativeLanguageName(Language language) { return language::row(language).nativeName; }

// Looked up without the companion's context, which a train's name does get.
std::string stationName(std::string_view station, Language language) { return catalogueOf(language).shown(station); }

std::string trainName(journey::TrainId train, Language language)
{
    return shown(journey::train(train).name, language);
}

// Takes a minute of the day: 430 gives 430 / 60 = 7 and 430 % 60 = 10, so "7:10". The hours are
// not wrapped at midnight: 1445 gives "24:05".
std::string shortTime(std::int16_t minute) { return std::to_string(minute / 60) + ":" + twoDigits(minute % 60); }

std::string durationText(int seconds, Language language)
{
    // Splits the seconds into whole hours and what is left over: 3900 gives 1 h and 65 % 60 = 5
    // min, 200 gives 3 min and 20 s.
    const std::string hours = std::to_string(seconds / 3600);
    const std::string minutes = std::to_string(seconds / 60 % 60);
    const std::string rest = std::to_string(seconds % 60);
    // From one hour up the seconds are dropped, not rounded: 3659 shows as 1 h 0 min.
    if (seconds >= 3600)
        return filled("{h}時間{m}分", {{"h", hours}, {"m", minutes}}, language);
    if (seconds >= 60)
        return filled("{m}分{s}秒", {{"m", minutes}, {"s", rest}}, language);
    return filled("{s}秒", {{"s", rest}}, language);
}

std::string directionText(const TrainSummary& summary, Language language)
{
    return stationName(summary.from, language) + " → " + stationName(summary.to, language);
}

std::string todayText(const TrainSummary& summary, Language language)
{
    return shown(summary.choosable ? "乗車できます" : "本日は終了", language);
}

std::string nextRideText(const NextRide& next, Language language)
{
    // The ride is named by its first stop, so a timetable must not be empty and its first stop
    // must have a departure time.
    const StopTimes& origin = timetable(next.train).front();
    const std::string train = trainName(next.train, language);
    const std::string time = shortTime(*origin.depart);
    if (next.underway)
        return filled("{train}　{station} {time}発　運転中",
                      {{"train", train}, {"station", origin.station}, {"time", time}}, language);
    // Only a train that has yet to leave gets here, so secondsToGo is not used for one under way.
    return filled("次に発車するのは {train}　{station} {time}発　あと {wait}",
                  {{"train", train},
                   {"station", origin.station},
                   {"time", time},
                   {"wait", durationText(next.secondsToGo, language)}},
                  language);
}

std::string whereText(const RidePosition& position, const Timetable& stops, Language language)
{
    switch (position.kind) {
    case Kind::Waiting:
        // Waiting is about the origin whatever position.stop says, so the first stop is read here
        // and must have a departure time.
        return filled("{station}で発車待ち　{time}発",
                      {{"station", station(stops, 0)}, {"time", shortTime(*stops.front().depart)}}, language);
    case Kind::Standing: return filled("{station}に停車中", {{"station", station(stops, position.stop)}}, language);
    case Kind::Between:
        // The stop is the station behind the train, so it must not be the last one: the next entry
        // is read as well.
        return filled("{from}と{to}の間",
                      {{"from", station(stops, position.stop)}, {"to", station(stops, position.stop + 1)}}, language);
    case Kind::Arrived:
        return filled("終点 {station}に到着しました", {{"station", station(stops, position.stop)}}, language);
    case Kind::Ended: return shown("本日の運転は終了しました", language);
    }
    // Reached only by a kind that none of the cases names.
    return {};
}

std::string countdownText(const RidePosition& position, const Timetable& stops, Language language)
{
    if (!position.countdown)
        return {};
    const Countdown& c = *position.countdown;
    const std::string left = durationText(c.seconds, language);
    // The departure pattern names no station, so c.stop is read for an arrival only.
    if (c.to == Countdown::To::Departure)
        return filled("発車まで {wait}", {{"wait", left}}, language);
    return filled("{station}到着まで {wait}", {{"station", station(stops, c.stop)}, {"wait", left}}, language);
}

std::string dateText(const std::chrono::year_month_day& date)
{
    // Month and day are padded to two digits, but the year is written as it is, so the ISO form
    // relies on a year of four digits.
    return std::to_string(static_cast<int>(date.year())) + "-" + twoDigits(static_cast<int>(unsigned(date.month()))) +
           "-" + twoDigits(static_cast<int>(unsigned(date.day())));
}

std::string rideHeading(const Ride& ride, Language language)
{
    const Timetable& stops = timetable(ride.train);
    // The train's name goes in already in the language, the two stations in Japanese.
    return filled("{date}　{train}　{from}から{to}まで",
                  {{"date", dateText(ride.date)},
                   {"train", trainName(ride.train, language)},
                   {"from", stops.front().station},
                   {"to", stops.back().station}},
                  language);
}

std::string narrationLine(const Narration& narration)
{
    return platform::timeText(narration.shown) + " " + narration.text;
}

std::string logText(const std::deque<Ride>& rides, Language language)
{
    std::string text;
    // Rides and narrations are both stored oldest first, so both loops run backwards. A ride
    // without narrations still gets its heading, and an empty log gives an empty text.
    for (auto ride = rides.rbegin(); ride != rides.rend(); ++ride) {
        text += rideHeading(*ride, language) + "\n";
        for (auto n = ride->narrations.rbegin(); n != ride->narrations.rend(); ++n)
            text += narrationLine(*n) + "\n";
    }
    return text;
}

std::string chimeText(bool on, Language language)
{
    return shown(on ? "発車チャイム：オン" : "発車チャイム：オフ", language);
}

}  // namespace orvenna::companion
