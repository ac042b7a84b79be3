#include <gtest/gtest.h>

#include <string>

#include "companion/companion_texts.h"
#include "companion/ride_position.h"
#include "companion/train_overview.h"

namespace {

using namespace orvenna::companion;
using orvenna::journey::TrainId;
using Kind = RidePosition::Kind;

int at(int hour, int minute, int second = 0) { return (hour * 60 + minute) * 60 + second; }

struct WhereCase {
    TrainId train;
    bool running;
    int now;
    Kind kind;
    const char* english;
    const char* japanese;
    const char* nextArrival;  // in English; empty when the train goes nowhere
};

TEST(RidePosition, SaysWhereTheTrainIsAndHowLongToItsNextArrival)
{
    const WhereCase cases[] = {
        // Before the morning train leaves Tokyo, and through its first departure.
        {TrainId::Kodama405, true, at(6, 0), Kind::Waiting, "waiting at Tokyo, departs 7:10", "東京で発車待ち　7:10発",
         "Next arrival: Shin-Yokohama at 7:26 (in 1:26:00)"},
        {TrainId::Kodama405, true, at(7, 9, 59), Kind::Waiting, "waiting at Tokyo, departs 7:10",
         "東京で発車待ち　7:10発", "Next arrival: Shin-Yokohama at 7:26 (in 16:01)"},
        {TrainId::Kodama405, true, at(7, 10), Kind::Between, "between Tokyo and Shin-Yokohama", "東京と新横浜の間",
         "Next arrival: Shin-Yokohama at 7:26 (in 16:00)"},
        {TrainId::Kodama405, true, at(7, 25, 59), Kind::Between, "between Tokyo and Shin-Yokohama",
         "東京と新横浜の間", "Next arrival: Shin-Yokohama at 7:26 (in 0:01)"},
        // A one-minute stop: standing from the arrival to the departure.
        {TrainId::Kodama405, true, at(7, 26), Kind::Standing, "standing at Shin-Yokohama", "新横浜に停車中",
         "Next arrival: Odawara at 7:50 (in 24:00)"},
        {TrainId::Kodama405, true, at(7, 26, 59), Kind::Standing, "standing at Shin-Yokohama", "新横浜に停車中",
         "Next arrival: Odawara at 7:50 (in 23:01)"},
        {TrainId::Kodama405, true, at(7, 27), Kind::Between, "between Shin-Yokohama and Odawara", "新横浜と小田原の間",
         "Next arrival: Odawara at 7:50 (in 23:00)"},
        {TrainId::Kodama405, true, at(7, 55, 30), Kind::Between, "between Odawara and Atami", "小田原と熱海の間",
         "Next arrival: Atami at 8:00 (in 4:30)"},
        // The two-minute stop at Nagoya.
        {TrainId::Kodama405, true, at(10, 5, 30), Kind::Standing, "standing at Nagoya", "名古屋に停車中",
         "Next arrival: Gifu-Hashima at 10:19 (in 13:30)"},
        {TrainId::Kodama405, true, at(10, 6), Kind::Between, "between Nagoya and Gifu-Hashima", "名古屋と岐阜羽島の間",
         "Next arrival: Gifu-Hashima at 10:19 (in 13:00)"},
        // The terminus, until midnight starts the day again.
        {TrainId::Kodama405, true, at(11, 20), Kind::Arrived, "arrived at Shin-Osaka", "終点 新大阪に到着しました", ""},
        {TrainId::Kodama405, true, at(23, 59, 59), Kind::Arrived, "arrived at Shin-Osaka", "終点 新大阪に到着しました",
         ""},
        {TrainId::Kodama405, true, at(0, 0), Kind::Waiting, "waiting at Tokyo, departs 7:10", "東京で発車待ち　7:10発",
         "Next arrival: Shin-Yokohama at 7:26 (in 7:26:00)"},
        // The evening train on both sides of midnight.
        {TrainId::Kodama435, true, at(23, 25, 10), Kind::Between, "between Kyoto and Shin-Osaka", "京都と新大阪の間",
         "Next arrival: Shin-Osaka at 23:26 (in 0:50)"},
        {TrainId::Kodama435, true, at(23, 59, 59), Kind::Arrived, "arrived at Shin-Osaka", "終点 新大阪に到着しました",
         ""},
        {TrainId::Kodama435, true, at(0, 0, 1), Kind::Waiting, "waiting at Tokyo, departs 19:07",
         "東京で発車待ち　19:07発", "Next arrival: Shin-Yokohama at 19:25 (in 19:24:59)"},
        // The eastbound train runs the other way.
        {TrainId::Kodama414, true, at(12, 41, 30), Kind::Standing, "standing at Maibara", "米原に停車中",
         "Next arrival: Gifu-Hashima at 13:00 (in 18:30)"},
        {TrainId::Kodama414, true, at(16, 9, 59), Kind::Between, "between Shin-Yokohama and Tokyo", "新横浜と東京の間",
         "Next arrival: Tokyo at 16:10 (in 0:01)"},
        // Chosen after its last minute: it does not run, whatever the time.
        {TrainId::Kodama405, false, at(11, 23), Kind::Ended, "service over for today", "本日の運転は終了しました", ""},
        {TrainId::Kodama405, false, at(7, 30), Kind::Ended, "service over for today", "本日の運転は終了しました", ""},
    };
    for (const WhereCase& c : cases) {
        const Timetable& stops = timetable(c.train);
        const RidePosition position = ridePosition(stops, c.running, c.now);
        const std::string label = std::string(c.english) + " at " + std::to_string(c.now);
        EXPECT_EQ(position.kind, c.kind) << label;
        EXPECT_EQ(whereText(position, stops, Language::English), c.english) << label;
        EXPECT_EQ(whereText(position, stops, Language::Japanese), c.japanese) << label;
        EXPECT_EQ(nextArrivalText(position, stops, Language::English), c.nextArrival) << label;
    }
}

TEST(RidePosition, NextArrivalInJapaneseNamesStationTimeAndWait)
{
    const Timetable& stops = timetable(TrainId::Kodama405);
    EXPECT_EQ(nextArrivalText(ridePosition(stops, true, at(7, 55, 30)), stops, Language::Japanese),
              "次の到着：熱海 8:00着　あと 4:30");
}

struct DepartureCase {
    int now;
    TrainId next;
    const char* wait;
};

TEST(TrainOverview, NamesTheTrainThatLeavesNextWithItsCountdown)
{
    const DepartureCase cases[] = {
        {at(0, 0), TrainId::Kodama405, "7:10:00"},
        {at(7, 9), TrainId::Kodama405, "1:00"},
        {at(7, 10), TrainId::Kodama413, "3:00:00"},
        {at(11, 59, 59), TrainId::Kodama414, "0:01"},
        {at(12, 0), TrainId::Kodama425, "3:10:00"},
        {at(19, 6, 30), TrainId::Kodama435, "0:30"},
        {at(19, 7), TrainId::Kodama405, "12:03:00"},
        {at(23, 59, 59), TrainId::Kodama405, "7:10:01"},
    };
    for (const DepartureCase& c : cases) {
        const NextDeparture next = nextDeparture(c.now);
        EXPECT_EQ(next.train, c.next) << c.now;
        EXPECT_EQ(countdownText(next.secondsToGo), c.wait) << c.now;
    }
    EXPECT_EQ(nextDepartureText(nextDeparture(at(7, 9)), Language::English),
              "Next departure: Kodama 405 Shin-Osaka, from Tokyo at 7:10 (in 1:00)");
    EXPECT_EQ(nextDepartureText(nextDeparture(at(11, 0)), Language::Japanese),
              "次に発車するのは こだま414号東京行き　新大阪 12:00発　あと 1:00:00");
}

TEST(TrainOverview, ListsEachTrainsRunAndWhetherItCanBeChosenNow)
{
    struct Row {
        const char* direction;
        const char* departs;
        const char* arrives;
    };
    const Row rows[] = {
        {"Tokyo → Shin-Osaka", "7:10", "11:20"},  {"Tokyo → Shin-Osaka", "10:10", "14:20"},
        {"Shin-Osaka → Tokyo", "12:00", "16:10"}, {"Tokyo → Shin-Osaka", "15:10", "19:20"},
        {"Tokyo → Shin-Osaka", "19:07", "23:26"},
    };
    const auto summaries = trainSummaries(at(11, 22, 59));
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        EXPECT_EQ(directionText(summaries[i], Language::English), rows[i].direction) << i;
        EXPECT_EQ(shortTime(summaries[i].firstDeparture), rows[i].departs) << i;
        EXPECT_EQ(shortTime(summaries[i].lastArrival), rows[i].arrives) << i;
    }
    // The last minute each train can still be chosen, and the minute after.
    struct Limit {
        TrainId train;
        int lastChoosable;
    };
    for (const Limit& l : {Limit{TrainId::Kodama405, at(11, 22, 59)}, Limit{TrainId::Kodama413, at(14, 24, 59)},
                           Limit{TrainId::Kodama414, at(16, 13, 59)}, Limit{TrainId::Kodama425, at(19, 23, 59)}}) {
        const auto index = static_cast<std::size_t>(l.train);
        EXPECT_TRUE(trainSummaries(l.lastChoosable)[index].choosable) << index;
        EXPECT_FALSE(trainSummaries(l.lastChoosable + 1)[index].choosable) << index;
        EXPECT_EQ(todayText(trainSummaries(l.lastChoosable + 1)[index], Language::English), "Finished for today");
    }
    for (int now : {at(0, 0), at(23, 59, 59)})
        EXPECT_TRUE(trainSummaries(now)[static_cast<std::size_t>(TrainId::Kodama435)].choosable) << now;
}

}  // namespace
