// Every train from the waiting room at its first station to the closing line
// after its last, as its table says the running program shows it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/control_roles.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"
#include "support/ride.h"
#include "support/train_ride.h"

namespace orvenna {
namespace {

using enum LabelId;
using namespace colours;
using namespace support;

// Rides each train through its table on a simulated board and compares what the board shows and
// holds with what the table says. The fixture opens a fresh ride for every test and train. One
// test follows the whole journey from waiting room to closing line, the other looks in at the
// table's samples. Both move a single ride forward from moment to moment, so the entries of a
// table have to be in order of time.
class TrainRides : public ::testing::TestWithParam<TrainRide> {
protected:
    // Declared before the ride, whose initialiser reads it.
    const TrainRide& train = GetParam();
    Ride ride{train, train.openedAt};
};

// The minute after "HH:MM", as "HH:MM".
std::string nextMinute(const std::string& hhmm)
{
    // The hour wraps at midnight: "23:59" gives minute 1440, hour 24 % 24, and so "00:00".
    const int minute = std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)) + 1;
    // Pads by way of a third digit: 7 becomes "107" and then "07". Good for 0 to 99.
    const auto twoDigits = [](int n) { return std::to_string(100 + n).substr(1); };
    return twoDigits(minute / 60 % 24) + ":" + twoDigits(minute % 60);
}

TEST_P(TrainRides, BoardStopAtEveryStationAndArrive)
{
    ChimeLog chimes;
    // Set before any time passes, because the log is compared at the end with the complete list of
    // chimes.
    ride.sim.setObserver(&chimes);

    ride.runUntil(train.waitingAt);
    EXPECT_EQ(ride.board().formCaption(), train.title);
    EXPECT_EQ(ride.status(), train.waitingText);
    EXPECT_FALSE(ride.label(Label37).visible);

    for (const Boarding& moment : train.boarding) {
        SCOPED_TRACE(moment.time);
        ride.runUntil(moment.time);
        EXPECT_EQ(ride.status(), moment.status);
        EXPECT_TRUE(ride.label(Label37).visible);
        // markerLeft turns the position round for westbound trains, so that in both directions the
        // Shin-Osaka end comes out as 0.
        EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(train.originPos));
        EXPECT_EQ(ride.label(train.origin()).foreColor, green);
        EXPECT_EQ(ride.label(Label74).backColor, platformView);
        expectAllVisible(ride.board(), roles::platform, true);
        EXPECT_EQ(ride.state().speedKmh, 0);
    }

    ride.runTo(train.departureAt);
    EXPECT_EQ(ride.status(), "発車しました");
    EXPECT_EQ(ride.label(train.origin()).foreColor, buttonText);
    EXPECT_EQ(ride.label(Label74).backColor, paleSkyBlue);
    expectAllVisible(ride.board(), roles::platform, false);
    EXPECT_EQ(ride.state().markerPos, train.departurePos);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(train.departurePos));
    EXPECT_EQ(ride.state().accelerating, 1);
    EXPECT_EQ(ride.state().chimePlayed, 1);
    EXPECT_TRUE(ride.enabled(train.journeyTimer));
    EXPECT_TRUE(ride.enabled(train.scrollerTimer));
    // A minute later the first station must not have lit up again.
    ride.runTo(nextMinute(train.departureAt));
    EXPECT_EQ(ride.label(train.origin()).foreColor, buttonText);

    for (const Stop& stop : train.stops) {
        SCOPED_TRACE(stop.station);
        // Braking began three minutes before the arrival, at full speed.
        ride.runToJustBefore(stop.arrival);
        // The train still moves at 30 in the last moment before the arrival; the drop to 0 belongs
        // to the arrival minute itself.
        EXPECT_EQ(ride.state().speedKmh, 30);

        // Each train brings its own second here, since the moment it was chosen decides where in a
        // second its ticks fall.
        ride.runTo(stop.arrival, train.standingSecond);
        EXPECT_EQ(ride.status(), stop.standingText);
        EXPECT_EQ(ride.label(stop.label).foreColor, green);
        EXPECT_EQ(ride.label(Label74).backColor, platformView);
        expectAllVisible(ride.board(), roles::platform, true);
        // Exactly one of the two timers runs during a stop. The stop timer takes over from the
        // journey timer, unless the script handles the stop and the journey timer has to go on.
        EXPECT_EQ(ride.enabled(train.stopTimer), !stop.byScript);
        EXPECT_EQ(ride.enabled(train.journeyTimer), stop.byScript);
        EXPECT_FALSE(ride.enabled(train.scrollerTimer));
        EXPECT_EQ(ride.state().speedKmh, 0);
        EXPECT_EQ(ride.state().markerPos, stop.standingPos);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(stop.standingPos));
        // The station's name is compared only where the stop timer runs the stop.
        if (!stop.byScript) {
            EXPECT_EQ(ride.state().stopStation, stop.station);
        }

        ride.runTo(stop.departure);
        EXPECT_EQ(ride.status(), stop.departedText);
        EXPECT_EQ(ride.label(stop.label).foreColor, buttonText);
        // Tables without a colour leave the view to the hour, so there is no fixed value to
        // compare.
        if (train.viewAfterDeparture) {
            EXPECT_EQ(ride.label(Label74).backColor, *train.viewAfterDeparture);
        }
        expectAllVisible(ride.board(), roles::platform, false);
        // The journey and scroller timers must be back on after either kind of stop, and the
        // seconds of the stop back at zero before the next one.
        EXPECT_FALSE(ride.enabled(train.stopTimer));
        EXPECT_TRUE(ride.enabled(train.journeyTimer));
        EXPECT_TRUE(ride.enabled(train.scrollerTimer));
        EXPECT_EQ(ride.state().stopSeconds, 0);
        EXPECT_EQ(ride.state().accelerating, 1);
        EXPECT_EQ(ride.state().markerPos, stop.departedPos);
        EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(stop.departedPos));
        if (stop.byScript) {
            EXPECT_EQ(ride.state().chimePlayed, 1);
        }

        // Looks again a minute later, to catch a stop that starts over or a station name that
        // turns green again.
        ride.runTo(nextMinute(stop.departure));
        EXPECT_EQ(ride.label(stop.label).foreColor, buttonText);
        EXPECT_TRUE(ride.enabled(train.journeyTimer));
        EXPECT_FALSE(ride.enabled(train.stopTimer));
    }

    ride.runToJustBefore(train.arrivalAt);
    EXPECT_EQ(ride.state().speedKmh, 30);
    ride.runTo(train.arrivalAt);
    EXPECT_EQ(ride.status(), train.arrivalText);
    EXPECT_EQ(ride.state().markerPos, train.terminusPos);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(train.terminusPos));
    EXPECT_EQ(ride.label(train.terminus()).foreColor, green);
    EXPECT_EQ(ride.label(Label74).backColor, kPalePink);
    EXPECT_EQ(ride.state().speedKmh, 0);
    EXPECT_EQ(ride.state().braking, 0);
    EXPECT_FALSE(ride.enabled(train.scrollerTimer));
    EXPECT_FALSE(ride.enabled(train.stopTimer));

    // This check and the next enclose the change of text within two seconds: if the last arrival
    // minute were 11:02, the arrival text must still stand at 11:02:59 and the closing line at
    // 11:03:01.
    ride.runTo(train.lastArrivalMinute, ":59");
    EXPECT_EQ(ride.status(), train.arrivalText);
    EXPECT_EQ(ride.label(train.terminus()).foreColor, green);

    ride.runTo(nextMinute(train.lastArrivalMinute), ":01");
    EXPECT_EQ(ride.status(), train.closingText);
    // The terminus ends up black, unlike the other stations, which is why the loop below leaves it
    // out.
    EXPECT_EQ(ride.label(train.terminus()).foreColor, black);
    EXPECT_EQ(ride.label(Label74).backColor, kPalePink);
    EXPECT_EQ(ride.state().markerPos, train.terminusPos);
    EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(train.terminusPos));
    // The journey timer stays on even after the closing line; only the stop and scroller timers
    // are off.
    EXPECT_TRUE(ride.enabled(train.journeyTimer));
    EXPECT_FALSE(ride.enabled(train.stopTimer));
    EXPECT_FALSE(ride.enabled(train.scrollerTimer));
    EXPECT_EQ(ride.state().stopSeconds, 0);
    EXPECT_EQ(ride.state().speedKmh, 0);
    expectAllVisible(ride.board(), roles::platform, false);
    for (LabelId station : train.stationsButTerminus())
        EXPECT_EQ(ride.label(station).foreColor, buttonText) << design(station).name;

    // Compares the whole list in order, so a missing, extra or repeated chime fails as well.
    // Entries are minutes of the day, 487 for 08:07. The span is copied into a vector because
    // spans have no ==.
    EXPECT_EQ(chimes.minutes, std::vector<int>(train.chimeMinutes.begin(), train.chimeMinutes.end()));
}

TEST_P(TrainRides, SayWhatTheirTablesSayOnTheWay)
{
    for (const Sample& sample : train.samples) {
        SCOPED_TRACE(sample.time);
        ride.runUntil(sample.time);
        // A sample checks only the fields it fills in; a null status or an empty optional is
        // skipped.
        if (sample.status) {
            EXPECT_EQ(ride.status(), sample.status);
        }
        if (sample.markerPos) {
            // Reads the label's place on the board rather than the markerPos in the state, so the
            // conversion to a left edge is tested too.
            EXPECT_FLOAT_EQ(ride.label(Label37).left, train.markerLeft(*sample.markerPos));
        }
        if (sample.speedKmh) {
            EXPECT_EQ(ride.state().speedKmh, *sample.speedKmh);
        }
    }
}

// A new train is ridden only once it is listed here. Its name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores. GoogleTest evaluates the list when
// it registers the tests, not during static initialisation, so the extern tables are ready by
// then.
INSTANTIATE_TEST_SUITE_P(AllTrains, TrainRides,
                         ::testing::Values(kodama405, kodama413, kodama414, kodama425, kodama435),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvenna
