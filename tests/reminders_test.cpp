#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "companion/companion_texts.h"
#include "companion/reminders.h"

namespace {

using namespace orvenna::companion;
using orvenna::journey::TrainId;
using To = Countdown::To;

int at(int hour, int minute, int second = 0) { return (hour * 60 + minute) * 60 + second; }

struct Fired {
    int second;  // of the day it came, as the windows saw it
    To before;
    std::size_t stop;
    int secondsLeft;
    friend bool operator==(const Fired&, const Fired&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Fired& f)
    {
        return out << f.second << (f.before == To::Departure ? " departure " : " arrival ") << f.stop << " in "
                   << f.secondsLeft;
    }
};

// The windows look ten times a second of real time; the program's clock runs
// `rate` times as fast and wraps at midnight.
std::vector<Fired> looked(TrainId train, int rate, int from, int seconds, int minutes, std::size_t station,
                          bool running = true)
{
    ReminderClock clock;
    std::vector<Fired> fired;
    const std::int64_t endMs = std::int64_t{seconds} * 1000;
    for (std::int64_t ms = 0; ms <= endMs; ms += std::int64_t{rate} * 100) {
        const int now = static_cast<int>((from + ms / 1000) % kSecondsPerDay);
        for (const Reminder& r : clock.due(timetable(train), running, now, minutes, station, 1))
            fired.push_back({now, r.before, r.stop, r.secondsLeft});
    }
    return fired;
}

constexpr std::size_t kTerminus = 15, kNagoya = 11;

TEST(Reminders, ComeOnceEachBeforeTheDepartureAndTheRidersStationAtAnyRate)
{
    struct Case {
        const char* what;
        TrainId train;
        int rate;
        int from;
        int seconds;
        int minutes;
        std::size_t station;
        std::vector<Fired> expected;
    };
    const Case cases[] = {
        {"morning train, real time", TrainId::Kodama405, 1, at(6, 0), 6 * 3600, 5, kTerminus,
         {{at(7, 5), To::Departure, 0, 300}, {at(11, 15), To::Arrival, kTerminus, 300}}},
        // Each look moves the clock a minute on: the first look inside each five minutes.
        {"morning train at 600 times", TrainId::Kodama405, 600, at(6, 0, 30), 6 * 3600, 5, kTerminus,
         {{at(7, 5, 30), To::Departure, 0, 270}, {at(11, 15, 30), To::Arrival, kTerminus, 270}}},
        {"ten minutes before, for Nagoya", TrainId::Kodama405, 600, at(6, 0, 30), 6 * 3600, 10, kNagoya,
         {{at(7, 0, 30), To::Departure, 0, 570}, {at(9, 54, 30), To::Arrival, kNagoya, 570}}},
        {"chosen inside the five minutes", TrainId::Kodama405, 1, at(7, 8), 600, 5, kTerminus,
         {{at(7, 8), To::Departure, 0, 120}}},
        // The evening train's arrival before midnight, its departure the next evening.
        {"evening train across midnight", TrainId::Kodama435, 600, at(23, 0, 30), 21 * 3600, 5, kTerminus,
         {{at(23, 21, 30), To::Arrival, kTerminus, 270}, {at(19, 2, 30), To::Departure, 0, 270}}},
        {"eastbound, for Nagoya, real time", TrainId::Kodama414, 1, at(11, 0), 3 * 3600, 5, 4,
         {{at(11, 55), To::Departure, 0, 300}, {at(13, 8), To::Arrival, 4, 300}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(looked(c.train, c.rate, c.from, c.seconds, c.minutes, c.station), c.expected) << c.what;
    EXPECT_TRUE(looked(TrainId::Kodama405, 600, at(6, 0), 6 * 3600, 5, kTerminus, false).empty())
        << "a train that does not run reminds of nothing";
}

TEST(Reminders, AReminderWhoseTimePassedUnseenNeverComes)
{
    ReminderClock clock;
    const Timetable& stops = timetable(TrainId::Kodama405);
    EXPECT_TRUE(clock.due(stops, true, at(7, 0), 5, kTerminus, 1).empty());
    // The clock set on past the departure: its reminder is over, not late.
    EXPECT_TRUE(clock.due(stops, true, at(7, 11), 5, kTerminus, 1).empty());
    EXPECT_EQ(clock.due(stops, true, at(11, 16), 5, kTerminus, 1),
              (std::vector<Reminder>{{To::Arrival, kTerminus, 240}}));
    EXPECT_TRUE(clock.due(stops, true, at(11, 17), 5, kTerminus, 1).empty());
    // A new ride starts its reminders afresh.
    EXPECT_EQ(clock.due(stops, true, at(11, 17), 5, kTerminus, 2),
              (std::vector<Reminder>{{To::Arrival, kTerminus, 180}}));
}

TEST(Reminders, SayWhatComesInTheBoardsLanguage)
{
    const Timetable& stops = timetable(TrainId::Kodama405);
    const Reminder leaving{To::Departure, 0, 300};
    const Reminder arriving{To::Arrival, kNagoya, 272};
    EXPECT_EQ(reminderTitle(TrainId::Kodama405, Language::English), "Kodama 405 for Shin-Osaka");
    EXPECT_EQ(reminderText(leaving, stops, Language::English), "Leaves Tokyo at 7:10: departs in 5 min 0 s");
    EXPECT_EQ(reminderText(leaving, stops, Language::Japanese), "東京 7:10発　発車まで 5分0秒");
    EXPECT_EQ(reminderText(arriving, stops, Language::English), "Due at Nagoya at 10:04: arrives in 4 min 32 s");
    EXPECT_EQ(reminderText(arriving, stops, Language::Japanese), "名古屋 10:04着　到着まで 4分32秒");
    EXPECT_EQ(reminderStationText(stops, kTerminus, Language::English),
              "Arrival reminder for Shin-Osaka (pick a station in the timetable)");
}

// The reminder's minutes read as each language writes a number of minutes:
// no space before the unit in Japanese, Chinese and Korean, one in English.
TEST(ReminderMinutes, ReadAsEachLanguageWritesThem)
{
    using orvenna::language::Language;
    const struct {
        Language language;
        const char* five;
    } cases[] = {
        {Language::Japanese, "5分前"},         {Language::English, "5 min before"},
        {Language::Korean, "5분 전"},          {Language::ChineseSimplified, "5分钟前"},
        {Language::ChineseTraditional, "5分鐘前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ("5" + captions(c.language).minutesBefore, c.five) << static_cast<int>(c.language);
}

}  // namespace
