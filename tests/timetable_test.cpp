/*
 * Compares the companion's timetables with a table written out here, with the times in each
 * train's caption, and with the arrivals and stops found in each train's script. The helpers turn
 * all of these into minutes of the day, so that "7:10" and "07:10" compare equal. The last tests
 * run the simulator as a child process and compare the JSON it prints with the same table.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

#include "companion/timetable.h"
#include "journey/trains.h"

namespace {

using orvenna::companion::StopTimes;
using orvenna::companion::Timetable;
using orvenna::companion::timetable;
using orvenna::journey::Step;
using orvenna::journey::Train;
using orvenna::journey::TrainId;
using orvenna::journey::trains;

// Minutes of the day from "H:MM" or "HH:MM"; nothing for anything else.
std::optional<std::int16_t> minuteOf(const std::string& text)
{
    const std::size_t colon = text.find(':');
    // The colon must stand at index 1 or 2 with exactly two characters after it: "7:10" has its
    // colon at 1 and a size of 4.
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != colon && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    // "7:10" gives 7 * 60 + 10 = 430. Both parts are known to be one or two digits here, so stoi
    // cannot throw.
    return static_cast<std::int16_t>(std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1)));
}

// For literals only: the result is dereferenced unchecked, so the text must have the form that
// minuteOf accepts.
std::int16_t hm(const char* text) { return *minuteOf(text); }

// The morning train's stops, as its timetable is published.
const Timetable kKodama405 = {
    {"東京", std::nullopt, hm("07:10")},   {"新横浜", hm("07:26"), hm("07:27")},
    {"小田原", hm("07:50"), hm("07:51")},  {"熱海", hm("08:00"), hm("08:01")},
    {"三島", hm("08:11"), hm("08:12")},    {"新富士", hm("08:24"), hm("08:25")},
    {"静岡", hm("08:38"), hm("08:39")},    {"掛川", hm("09:00"), hm("09:01")},
    {"浜松", hm("09:12"), hm("09:13")},    {"豊橋", hm("09:33"), hm("09:34")},
    {"三河安城", hm("09:51"), hm("09:52")}, {"名古屋", hm("10:04"), hm("10:06")},
    {"岐阜羽島", hm("10:19"), hm("10:20")}, {"米原", hm("10:36"), hm("10:39")},
    {"京都", hm("11:02"), hm("11:04")},    {"新大阪", hm("11:20"), std::nullopt},
};

// The pointer leads into the given timetable and lives no longer than it; null if the train has no
// such stop.
const StopTimes* stopAt(const Timetable& stops, const std::string& station)
{
    for (const StopTimes& stop : stops)
        if (stop.station == station)
            return &stop;
    return nullptr;
}

// Every text a cue can put on the status board.
std::vector<std::string> boardTexts(orvenna::journey::StepsView steps, const Step& step)
{
    namespace s = orvenna::journey::step;
    // Steps refer to their texts through the view of their own cue, so the view must be the one
    // the step was taken from.
    if (const auto* status = std::get_if<s::Status>(&step))
        return {std::string(steps.text(status->text))};
    if (const auto* roll = std::get_if<s::RainRoll>(&step))
        return {std::string(steps.text(roll->dryText))};
    // Either line may be the one drawn at random, so both are returned and both get checked.
    if (const auto* line = std::get_if<s::RandomLine>(&step))
        return {std::string(steps.text(line->text)), std::string(steps.text(line->otherText))};
    if (const auto* end = std::get_if<s::RainEnd>(&step))
        return {std::string(steps.text(end->dryText))};
    // Other kinds of step give no text, and the loops over the result simply skip them.
    return {};
}

// "次は 熱海です。到着予定　8:00": the station named last before the words for
// the expected arrival, and the time after them.
struct Announcement {
    std::string station;
    std::int16_t minute;
};

// Gives nothing when the words for the expected arrival are absent, when no well-formed time
// follows them, or when no stop of this train is named before them.
std::optional<Announcement> announcedArrival(const std::string& text, const Timetable& stops)
{
    static const std::string kExpected = "到着予定";
    const std::size_t at = text.find(kExpected);
    if (at == std::string::npos)
        return std::nullopt;
    std::string rest = text.substr(at + kExpected.size());
    for (const std::string space : {" ", "　"})
        while (rest.rfind(space, 0) == 0)
            rest.erase(0, space.size());
    // If the time ends the text, this is npos and substr takes all that is left.
    const std::size_t end = rest.find_first_not_of("0123456789:");
    const std::optional<std::int16_t> minute = minuteOf(rest.substr(0, end));
    if (!minute)
        return std::nullopt;
    std::optional<Announcement> found;
    std::size_t latest = 0;
    for (const StopTimes& stop : stops) {
        // The search runs backwards from the words for the arrival, so a station named only after
        // them is not found.
        const std::size_t place = text.rfind(stop.station, at);
        // The name nearest before the arrival wins: in a text that names 三島 and then 熱海, 熱海 has
        // the larger offset and replaces 三島. The first match is taken whatever its offset, even 0.
        if (place != std::string::npos && (!found || place >= latest)) {
            found = Announcement{stop.station, *minute};
            latest = place;
        }
    }
    return found;
}

TEST(Timetable, OfTheMorningTrainIsItsPublishedTimetable)
{
    const Timetable& stops = timetable(TrainId::Kodama405);
    // Stops the test on a difference in length, since the loop indexes both tables.
    ASSERT_EQ(stops.size(), kKodama405.size());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_EQ(stops[i].station, kKodama405[i].station) << i;
        EXPECT_EQ(stops[i].arrive, kKodama405[i].arrive) << kKodama405[i].station;
        EXPECT_EQ(stops[i].depart, kKodama405[i].depart) << kKodama405[i].station;
    }
}

TEST(Timetable, OfEveryTrainRunsFromOriginToTerminusAtTheTimesOfItsCaption)
{
    for (const Train& t : trains()) {
        const Timetable& stops = timetable(t.id);
        ASSERT_EQ(stops.size(), 16u) << t.name;
        // The origin has no arrival and the terminus no departure.
        EXPECT_FALSE(stops.front().arrive) << t.name;
        EXPECT_FALSE(stops.back().depart) << t.name;
        // "7:10発---11:20着予定"
        const std::string times(t.times);
        // These are byte offsets. In the caption above, 発 is at 4, so the departure is the first
        // four bytes, "7:10".
        const std::size_t dep = times.find("発");
        const std::size_t arr = times.find("着");
        EXPECT_EQ(stops.front().depart, minuteOf(times.substr(0, dep))) << t.name;
        // The last '-' is at byte 9 and 着 at 15, so the arrival is the 15 - 9 - 1 = 5 bytes from
        // 10 on: "11:20", minute 680.
        EXPECT_EQ(stops.back().arrive, minuteOf(times.substr(times.rfind('-') + 1, arr - times.rfind('-') - 1)))
            << t.name;
        // Starts below minute 0, so that even a departure at 0:00 would count as later.
        std::int16_t previous = -1;
        for (const StopTimes& stop : stops) {
            for (const auto& time : {stop.arrive, stop.depart}) {
                if (!time)
                    continue;
                // Strictly later, within a stop as well as from one stop to the next; a ride past
                // midnight would fail, as its minutes start again from 0.
                EXPECT_GT(*time, previous) << t.name << " " << stop.station;
                previous = *time;
            }
        }
    }
}

// The board's own texts, kept as they are, that announce another minute than the
// train keeps: the evening train reaches Mishima at 20:11.
bool announcedOtherwise(TrainId train, const std::string& text)
{
    // Compares the whole text, so every other announcement of this train is still checked.
    return train == TrainId::Kodama435 && text == "次は　三島です。到着予定　20:12";
}

TEST(Timetable, AgreesWithEveryArrivalTheBoardAnnounces)
{
    for (const Train& t : trains()) {
        const Timetable& stops = timetable(t.id);
        // Counts the announcements compared. Without the check after the loops, the test would
        // pass unnoticed if the texts changed their wording and none were recognised any more.
        int announcements = 0;
        for (const auto& cue : t.script())
            for (const Step& step : t.script().steps(cue).list)
                for (const std::string& text : boardTexts(t.script().steps(cue), step))
                    if (const auto said = announcedArrival(text, stops); said && !announcedOtherwise(t.id, text)) {
                        ++announcements;
                        const StopTimes* stop = stopAt(stops, said->station);
                        ASSERT_NE(stop, nullptr);
                        EXPECT_EQ(stop->arrive, said->minute) << t.name << ": " << text;
                    }
        EXPECT_GT(announcements, 10) << t.name;
    }
}

TEST(Timetable, HasEveryStopOfTheStopSequenceAtTheMinuteItBegins)
{
    for (const Train& t : trains()) {
        const Timetable& stops = timetable(t.id);
        for (const auto& cue : t.script())
            for (const Step& step : t.script().steps(cue).list)
                if (const auto* stopping = std::get_if<orvenna::journey::step::SetStopStation>(&step)) {
                    // The station's name is looked up in the view of the cue that holds the step.
                    const std::string station(t.script().steps(cue).text(stopping->station));
                    const StopTimes* stop = stopAt(stops, station);
                    ASSERT_NE(stop, nullptr) << t.name << " " << station;
                    EXPECT_EQ(stop->arrive, cue.window.first) << t.name << " " << station;
                    // Only stops set by such a step are held to one minute. A longer one, like 名古屋
                    // from 10:04 to 10:06 in the table above, would fail here if a cue set it this
                    // way.
                    EXPECT_EQ(stop->depart, cue.window.first + 1) << t.name << " " << station;
                }
    }
}

std::string simulatorOutput(const std::string& args, int& status)
{
    // Only the program's path is quoted; the arguments go to the shell as they are, so one string
    // can hold several words.
    orvenna::test::ProgramRun run = orvenna::test::runCommand(orvenna::test::shellQuoted(ORVENNA_SIM) + " " + args);
    status = run.status;
    // The text is a member of a local, which a plain return would copy; the move avoids that.
    return std::move(run.out);
}

TEST(Timetable, IsPrintedByTheSimulatorAsJson)
{
    int status = -1;
    const std::string out = simulatorOutput("--timetable 405", status);
    EXPECT_EQ(status, 0);
    // Searching backwards from position 0 tests for a prefix. The raw text is compared because the
    // order of the keys is lost once it is parsed: nlohmann::json keeps them sorted.
    EXPECT_EQ(out.rfind(R"([{"station":"東京","arrive":null,"depart":"07:10"},{"station":"新横浜","arrive":"07:26","depart":"07:27"},)", 0), 0u) << out;
    EXPECT_NE(out.find(R"({"station":"新大阪","arrive":"11:20","depart":null}])"), std::string::npos) << out;
    const nlohmann::json printed = nlohmann::json::parse(out);
    ASSERT_EQ(printed.size(), kKodama405.size());
    for (std::size_t i = 0; i < kKodama405.size(); ++i) {
        EXPECT_EQ(printed[i]["station"], kKodama405[i].station);
        for (const auto& [key, time] : {std::pair{"arrive", kKodama405[i].arrive}, std::pair{"depart", kKodama405[i].depart}})
            EXPECT_EQ(printed[i][key].is_null() ? std::nullopt : minuteOf(printed[i][key]), time) << key << " " << i;
    }
    // For the other trains only the exit status and the number of stops are checked here; the
    // tests above compare their times.
    for (const char* number : {"413", "414", "425", "435"}) {
        const nlohmann::json other = nlohmann::json::parse(simulatorOutput(std::string("--timetable ") + number, status));
        EXPECT_EQ(status, 0) << number;
        EXPECT_EQ(other.size(), 16u) << number;
    }
}

TEST(Timetable, FollowsTheLanguageOfLang)
{
    // The stations as the line's own English signs write them.
    const std::vector<std::string> westbound = {"Tokyo",    "Shin-Yokohama", "Odawara",     "Atami",
                                                "Mishima",  "Shin-Fuji",     "Shizuoka",    "Kakegawa",
                                                "Hamamatsu", "Toyohashi",    "Mikawa-Anjo", "Nagoya",
                                                "Gifu-Hashima", "Maibara",   "Kyoto",       "Shin-Osaka"};
    int status = -1;
    const nlohmann::json english = nlohmann::json::parse(simulatorOutput("--timetable 405 --lang en", status));
    EXPECT_EQ(status, 0);
    ASSERT_EQ(english.size(), kKodama405.size());
    // The language comes before the timetable here and after it above, so both orders of the
    // options are covered.
    const nlohmann::json japanese = nlohmann::json::parse(simulatorOutput("--lang ja --timetable 405", status));
    EXPECT_EQ(status, 0);
    ASSERT_EQ(japanese.size(), kKodama405.size());
    for (std::size_t i = 0; i < kKodama405.size(); ++i) {
        EXPECT_EQ(english[i]["station"], westbound[i]) << i;
        EXPECT_EQ(japanese[i]["station"], kKodama405[i].station) << i;
        // Compared as JSON values, so the nulls at both ends must agree too: the language may
        // change the names but not the times.
        EXPECT_EQ(english[i]["arrive"], japanese[i]["arrive"]) << i;
        EXPECT_EQ(english[i]["depart"], japanese[i]["depart"]) << i;
    }
    // An eastbound train lists the same stations the other way round, so its two ends are enough
    // to show the direction.
    const nlohmann::json eastbound = nlohmann::json::parse(simulatorOutput("--timetable 414 --lang en", status));
    ASSERT_EQ(eastbound.size(), westbound.size());
    EXPECT_EQ(eastbound.front()["station"], "Shin-Osaka");
    EXPECT_EQ(eastbound.back()["station"], "Tokyo");
}

}  // namespace
