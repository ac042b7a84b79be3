/*
 * Works out what each train offers at a given second of the day and picks the next ride from those
 * rows. Nothing is kept between calls.
 */
#include "companion/train_overview.h"

#include "companion/ride_position.h"
#include "companion/timetable.h"

namespace orvenna::companion {

std::array<TrainSummary, 5> trainSummaries(int now)
{
    std::array<TrainSummary, 5> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const journey::Train& t = journey::trains()[i];
        // Keep this a reference: the row's from and to are views into the timetable's strings.
        const Timetable& stops = timetable(t.id);
        rows[i] = {t.id, stops.front().station, stops.back().station, *stops.front().depart, *stops.back().arrive,
                   now / 60 < t.availableBelow};
    }
    return rows;
}

NextRide nextRide(int now)
{
    std::optional<NextRide> leaving;
    std::optional<NextRide> underway;
    std::optional<NextRide> nextToLeave;  // chosen or not, today or tomorrow
    int leftLast = -1;
    for (const TrainSummary& s : trainSummaries(now)) {
        const int departs = s.firstDeparture * 60;
        const int wait = departs - now;
        if (s.choosable && wait > 0 && (!leaving || wait < leaving->secondsToGo))
            leaving = NextRide{s.train, false, wait};
        if (s.choosable && wait <= 0 && now < s.lastArrival * 60 && departs > leftLast) {
            underway = NextRide{s.train, true, 0};
            leftLast = departs;
        }
        // A departure already past counts for tomorrow: 06:00 seen at 22:00 is 21600 - 79200 +
        // 86400 = 28800 seconds away.
        const int untilItLeaves = wait > 0 ? wait : wait + kSecondsPerDay;
        if (!nextToLeave || untilItLeaves < nextToLeave->secondsToGo)
            nextToLeave = NextRide{s.train, false, untilItLeaves};
    }
    // The last fallback ignores choosable, so five rows always leave it set.
    return leaving ? *leaving : underway ? *underway : *nextToLeave;
}

}  // namespace orvenna::companion
