/*
 * Checks, from tables of clock times, what a rider is told about a train: where it is, how long
 * until its next event, which train can be caught next and which can still be chosen. A time of
 * day goes in as seconds since midnight. For the position, a train's timetable and that time give
 * a RidePosition, and the same timetable is then needed to turn it into text. The overview tests
 * ask nextRide and trainSummaries with the time alone. Many of the times lie just before or at a
 * change, since a change takes effect at its exact second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "companion/companion_texts.h"
#include "companion/ride_position.h"
#include "companion/train_overview.h"

namespace {

using namespace orvenna::companion;
using orvenna::journey::TrainId;
using Kind = RidePosition::Kind;

// Gives seconds since midnight: at(7, 5, 28) is (7 * 60 + 5) * 60 + 28 = 25528, which is 272
// seconds before 7:10.
int at(int hour, int minute, int second = 0) { return (hour * 60 + minute) * 60 + second; }

struct WhereCase {
    TrainId train;
    // False overrides the time: the ride is then Ended even at 7:30, when the train would
    // otherwise be between stations.
    bool running;
    int now;
    Kind kind;
    // Between stations this is the row the train is heading for, not the one it left; once the
    // ride is Ended there is none.
    std::optional<std::size_t> current;  // the timetable row a rider looks for
    const char* english;
    const char* japanese;
    const char* countdownEnglish;  // empty when the train goes nowhere
    const char* countdownJapanese;
};

// Stations by their row in each timetable: westbound from Tokyo, eastbound from Shin-Osaka.
constexpr std::size_t kTokyoRow = 0, kShinYokohamaRow = 1, kOdawaraRow = 2, kNagoyaRow = 11, kMaibaraRow = 13,
                      kKyotoRow = 14, kShinOsakaRow = 15;
// The eastbound timetable runs in reverse, so westbound row n is row 15 - n here: Maibara moves
// from 13 to 2 and Tokyo from 0 to 15.
constexpr std::size_t kEastMaibaraRow = 2, kEastTokyoRow = 15;

TEST(RidePosition, SaysWhereTheTrainIsAndWhatItWaitsFor)
{
    // An arrival or departure takes effect at its own second: at 7:09:59 the train waits with 1 s
    // left, at 7:10:00 it is already between stations with 16 minutes to go. In the eastbound rows
    // kTokyoRow only stands for row 0, which is Shin-Osaka there. From an hour on the countdown
    // drops the seconds: at 0:00:01 the 19:07 departure is 19 h 6 min 59 s away and reads 19 h 6
    // min.
    const WhereCase cases[] = {
        // The morning train before the day's first departure, and through it.
        {TrainId::Kodama405, true, at(0, 0), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 7:10",
         "東京で発車待ち　7:10発", "Departs in 7 h 10 min", "発車まで 7時間10分"},
        {TrainId::Kodama405, true, at(5, 0), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 7:10",
         "東京で発車待ち　7:10発", "Departs in 2 h 10 min", "発車まで 2時間10分"},
        {TrainId::Kodama405, true, at(7, 5, 28), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 7:10",
         "東京で発車待ち　7:10発", "Departs in 4 min 32 s", "発車まで 4分32秒"},
        {TrainId::Kodama405, true, at(7, 9, 59), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 7:10",
         "東京で発車待ち　7:10発", "Departs in 1 s", "発車まで 1秒"},
        {TrainId::Kodama405, true, at(7, 10), Kind::Between, kShinYokohamaRow, "Between Tokyo and Shin-Yokohama",
         "東京と新横浜の間", "Shin-Yokohama in 16 min 0 s", "新横浜到着まで 16分0秒"},
        {TrainId::Kodama405, true, at(7, 25, 59), Kind::Between, kShinYokohamaRow, "Between Tokyo and Shin-Yokohama",
         "東京と新横浜の間", "Shin-Yokohama in 1 s", "新横浜到着まで 1秒"},
        // A one-minute stop: standing from the arrival to the departure.
        {TrainId::Kodama405, true, at(7, 26), Kind::Standing, kShinYokohamaRow, "Standing at Shin-Yokohama",
         "新横浜に停車中", "Departs in 1 min 0 s", "発車まで 1分0秒"},
        {TrainId::Kodama405, true, at(7, 26, 59), Kind::Standing, kShinYokohamaRow, "Standing at Shin-Yokohama",
         "新横浜に停車中", "Departs in 1 s", "発車まで 1秒"},
        {TrainId::Kodama405, true, at(7, 27), Kind::Between, kOdawaraRow, "Between Shin-Yokohama and Odawara",
         "新横浜と小田原の間", "Odawara in 23 min 0 s", "小田原到着まで 23分0秒"},
        // The two-minute stop at Nagoya.
        {TrainId::Kodama405, true, at(10, 5, 30), Kind::Standing, kNagoyaRow, "Standing at Nagoya", "名古屋に停車中",
         "Departs in 30 s", "発車まで 30秒"},
        {TrainId::Kodama405, true, at(10, 6), Kind::Between, kNagoyaRow + 1, "Between Nagoya and Gifu-Hashima",
         "名古屋と岐阜羽島の間", "Gifu-Hashima in 13 min 0 s", "岐阜羽島到着まで 13分0秒"},
        // The terminus, until midnight starts the day again.
        {TrainId::Kodama405, true, at(11, 20), Kind::Arrived, kShinOsakaRow, "Arrived at Shin-Osaka",
         "終点 新大阪に到着しました", "", ""},
        {TrainId::Kodama405, true, at(23, 59, 59), Kind::Arrived, kShinOsakaRow, "Arrived at Shin-Osaka",
         "終点 新大阪に到着しました", "", ""},
        // The mid-morning train: boarding, the Maibara and Kyoto stops, the last run.
        {TrainId::Kodama413, true, at(10, 3), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 10:10",
         "東京で発車待ち　10:10発", "Departs in 7 min 0 s", "発車まで 7分0秒"},
        {TrainId::Kodama413, true, at(13, 37, 15), Kind::Standing, kMaibaraRow, "Standing at Maibara", "米原に停車中",
         "Departs in 1 min 45 s", "発車まで 1分45秒"},
        {TrainId::Kodama413, true, at(14, 3), Kind::Standing, kKyotoRow, "Standing at Kyoto", "京都に停車中",
         "Departs in 1 min 0 s", "発車まで 1分0秒"},
        {TrainId::Kodama413, true, at(14, 10), Kind::Between, kShinOsakaRow, "Between Kyoto and Shin-Osaka",
         "京都と新大阪の間", "Shin-Osaka in 10 min 0 s", "新大阪到着まで 10分0秒"},
        // The eastbound train runs the other way.
        {TrainId::Kodama414, true, at(11, 50), Kind::Waiting, kTokyoRow, "Waiting at Shin-Osaka, departs 12:00",
         "新大阪で発車待ち　12:00発", "Departs in 10 min 0 s", "発車まで 10分0秒"},
        {TrainId::Kodama414, true, at(12, 41, 30), Kind::Standing, kEastMaibaraRow, "Standing at Maibara",
         "米原に停車中", "Departs in 1 min 30 s", "発車まで 1分30秒"},
        {TrainId::Kodama414, true, at(16, 9, 59), Kind::Between, kEastTokyoRow, "Between Shin-Yokohama and Tokyo",
         "新横浜と東京の間", "Tokyo in 1 s", "東京到着まで 1秒"},
        {TrainId::Kodama414, true, at(16, 10), Kind::Arrived, kEastTokyoRow, "Arrived at Tokyo",
         "終点 東京に到着しました", "", ""},
        // The afternoon train.
        {TrainId::Kodama425, true, at(15, 0), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 15:10",
         "東京で発車待ち　15:10発", "Departs in 10 min 0 s", "発車まで 10分0秒"},
        {TrainId::Kodama425, true, at(18, 5), Kind::Standing, kNagoyaRow, "Standing at Nagoya", "名古屋に停車中",
         "Departs in 1 min 0 s", "発車まで 1分0秒"},
        {TrainId::Kodama425, true, at(19, 19, 30), Kind::Between, kShinOsakaRow, "Between Kyoto and Shin-Osaka",
         "京都と新大阪の間", "Shin-Osaka in 30 s", "新大阪到着まで 30秒"},
        // The evening train: its long Nagoya stop, and both sides of midnight.
        {TrainId::Kodama435, true, at(18, 49), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 19:07",
         "東京で発車待ち　19:07発", "Departs in 18 min 0 s", "発車まで 18分0秒"},
        {TrainId::Kodama435, true, at(22, 10), Kind::Standing, kNagoyaRow, "Standing at Nagoya", "名古屋に停車中",
         "Departs in 5 min 0 s", "発車まで 5分0秒"},
        {TrainId::Kodama435, true, at(23, 25, 10), Kind::Between, kShinOsakaRow, "Between Kyoto and Shin-Osaka",
         "京都と新大阪の間", "Shin-Osaka in 50 s", "新大阪到着まで 50秒"},
        {TrainId::Kodama435, true, at(23, 59, 59), Kind::Arrived, kShinOsakaRow, "Arrived at Shin-Osaka",
         "終点 新大阪に到着しました", "", ""},
        {TrainId::Kodama435, true, at(0, 0, 1), Kind::Waiting, kTokyoRow, "Waiting at Tokyo, departs 19:07",
         "東京で発車待ち　19:07発", "Departs in 19 h 6 min", "発車まで 19時間6分"},
        // Chosen after its last minute: it does not run, whatever the time.
        {TrainId::Kodama405, false, at(11, 23), Kind::Ended, std::nullopt, "Service over for today",
         "本日の運転は終了しました", "", ""},
        {TrainId::Kodama405, false, at(7, 30), Kind::Ended, std::nullopt, "Service over for today",
         "本日の運転は終了しました", "", ""},
    };
    for (const WhereCase& c : cases) {
        const Timetable& stops = timetable(c.train);
        // The position belongs to this timetable: its row numbers can mean other stations in
        // another train's, so the text calls below get the same stops.
        const RidePosition position = ridePosition(stops, c.running, c.now);
        // Several rows share one English text, so the time is added to tell them apart in a
        // failure.
        const std::string label = std::string(c.english) + " at " + std::to_string(c.now);
        EXPECT_EQ(position.kind, c.kind) << label;
        EXPECT_EQ(currentStop(position), c.current) << label;
        EXPECT_EQ(whereText(position, stops, Language::English), c.english) << label;
        EXPECT_EQ(whereText(position, stops, Language::Japanese), c.japanese) << label;
        // After the arrival, and once the service is over, there is nothing to count down to, so
        // the text must be empty and not 0 s.
        EXPECT_EQ(countdownText(position, stops, Language::English), c.countdownEnglish) << label;
        EXPECT_EQ(countdownText(position, stops, Language::Japanese), c.countdownJapanese) << label;
    }
}

// From a minute up two units are shown and anything smaller is cut off, not rounded: 5159 s is 1 h
// 25 min 59 s and reads 1 h 25 min.
TEST(CompanionTexts, WritesTimesLeftAsDurations)
{
    struct Case {
        int seconds;
        const char* english;
        const char* japanese;
    };
    // The rows sit at the edges of the units: 59 and 60, 3599 and 3600. A zero in the smaller unit
    // is still written, as in 1 min 0 s. The last row is one second short of a whole day.
    for (const Case& c : {Case{0, "0 s", "0秒"}, Case{59, "59 s", "59秒"}, Case{60, "1 min 0 s", "1分0秒"},
                          Case{272, "4 min 32 s", "4分32秒"}, Case{3599, "59 min 59 s", "59分59秒"},
                          Case{3600, "1 h 0 min", "1時間0分"}, Case{5159, "1 h 25 min", "1時間25分"},
                          Case{kSecondsPerDay - 1, "23 h 59 min", "23時間59分"}}) {
        EXPECT_EQ(durationText(c.seconds, Language::English), c.english) << c.seconds;
        EXPECT_EQ(durationText(c.seconds, Language::Japanese), c.japanese) << c.seconds;
    }
}

struct NextRideCase {
    int now;
    TrainId train;
    bool underway;
    const char* wait;  // in English; empty once the train is on its way
};

// A train is offered until its departure second. After the day's last departure the running
// evening train is named until it arrives, and from then on the next morning's first train.
TEST(TrainOverview, NamesTheNextTrainThatCanStillBeRidden)
{
    // At 7:10:00 the first train has gone, and 10:10 is 3 h away. At 23:26 the wait is 34 minutes
    // to midnight plus 7 h 10 min, so 7 h 44 min; at 23:59:59 it is 7 h 10 min 1 s, shown without
    // the second.
    const NextRideCase cases[] = {
        // Before the first train, and from one departure to the next.
        {at(0, 0), TrainId::Kodama405, false, "7 h 10 min"},
        {at(7, 9), TrainId::Kodama405, false, "1 min 0 s"},
        {at(7, 10), TrainId::Kodama413, false, "3 h 0 min"},
        {at(11, 0), TrainId::Kodama414, false, "1 h 0 min"},
        {at(11, 59, 59), TrainId::Kodama414, false, "1 s"},
        {at(12, 0), TrainId::Kodama425, false, "3 h 10 min"},
        {at(16, 0), TrainId::Kodama435, false, "3 h 7 min"},
        {at(19, 6, 30), TrainId::Kodama435, false, "30 s"},
        // After the last departure the evening train is still on its way, and
        // the morning train, over for today, is not offered.
        {at(19, 7), TrainId::Kodama435, true, ""},
        {at(19, 20), TrainId::Kodama435, true, ""},
        {at(23, 25, 59), TrainId::Kodama435, true, ""},
        // After the last arrival, the next day's first train, across midnight.
        {at(23, 26), TrainId::Kodama405, false, "7 h 44 min"},
        {at(23, 59, 59), TrainId::Kodama405, false, "7 h 10 min"},
        {at(0, 0, 1), TrainId::Kodama405, false, "7 h 9 min"},
    };
    for (const NextRideCase& c : cases) {
        const NextRide next = nextRide(c.now);
        EXPECT_EQ(next.train, c.train) << c.now;
        EXPECT_EQ(next.underway, c.underway) << c.now;
        // A train underway has no wait to compare; its row leaves the text empty.
        if (!c.underway) {
            EXPECT_EQ(durationText(next.secondsToGo, Language::English), c.wait) << c.now;
        }
    }
    // The sentence has two forms, chosen by whether the train is underway: one gives the wait, the
    // other says the train is running.
    EXPECT_EQ(nextRideText(nextRide(at(7, 9)), Language::English),
              "Next departure: Kodama 405 for Shin-Osaka, from Tokyo at 7:10 (in 1 min 0 s)");
    EXPECT_EQ(nextRideText(nextRide(at(11, 0)), Language::Japanese),
              "次に発車するのは こだま414号東京行き　新大阪 12:00発　あと 1時間0分");
    EXPECT_EQ(nextRideText(nextRide(at(19, 20)), Language::English),
              "Kodama 435 for Shin-Osaka, from Tokyo at 19:07, is on its way");
    EXPECT_EQ(nextRideText(nextRide(at(19, 20)), Language::Japanese), "こだま435号新大阪行き　東京 19:07発　運転中");
}

// Besides each train's route and hours, this pins down when it can no longer be chosen: a few
// minutes after its arrival, not at its departure.
TEST(TrainOverview, ListsEachTrainsRunAndWhetherItCanBeChosenNow)
{
    struct Row {
        const char* direction;
        const char* departs;
        const char* arrives;
    };
    // In TrainId order, the order of the summaries. The loop below runs over the summaries, so
    // this table needs a row for each of them.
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
        // The margin after the arrival differs by train: the one arriving at 11:20 can be chosen
        // through 11:22:59, the one arriving at 14:20 through 14:24:59.
        int lastChoosable;
    };
    for (const Limit& l : {Limit{TrainId::Kodama405, at(11, 22, 59)}, Limit{TrainId::Kodama413, at(14, 24, 59)},
                           Limit{TrainId::Kodama414, at(16, 13, 59)}, Limit{TrainId::Kodama425, at(19, 23, 59)}}) {
        // The enum's value serves as the index of the train's summary, so the two orders must
        // agree.
        const auto index = static_cast<std::size_t>(l.train);
        EXPECT_TRUE(trainSummaries(l.lastChoosable)[index].choosable) << index;
        EXPECT_FALSE(trainSummaries(l.lastChoosable + 1)[index].choosable) << index;
        EXPECT_EQ(todayText(trainSummaries(l.lastChoosable + 1)[index], Language::English), "Finished for today");
    }
    // The evening train has no row in the table above; it must be choosable at the first and the
    // last second of the day, the latter well after its 23:26 arrival.
    for (int now : {at(0, 0), at(23, 59, 59)})
        EXPECT_TRUE(trainSummaries(now)[static_cast<std::size_t>(TrainId::Kodama435)].choosable) << now;
}

}  // namespace
