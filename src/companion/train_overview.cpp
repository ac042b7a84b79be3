/*
 * Answers two questions from the cached timetables for a given second of the day: what each train
 * offers, and which one leaves next.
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
        const Timetable& stops = timetable(t.id);
        // The station views point into the static timetables, so the rows own no text.
        rows[i] = {t.id, stops.front().station, stops.back().station, *stops.front().depart, *stops.back().arrive,
                   now / 60 < t.availableBelow};
    }
    return rows;
}

NextDeparture nextDeparture(int now)
{
    std::optional<NextDeparture> next;
    for (const journey::Train& t : journey::trains()) {
        int wait = *timetable(t.id).front().depart * 60 - now;
        // At 23:00 a 06:00 departure gives 21600 - 82800 = -61200, which becomes 25200 seconds; a
        // train leaving this very second counts for tomorrow.
        if (wait <= 0)
            wait += kSecondsPerDay;
        if (!next || wait < next->secondsToGo)
            next = NextDeparture{t.id, wait};
    }
    return *next;
}

}  // namespace orvenna::companion
