/*
 * Turns the form's state and the narration log into JSON for the page. now() and dueReminders()
 * both start from companion::rideMoment over the same form and log: without a moment the one
 * offers the trains to choose from and the other gives an empty array. Both take the reminder's
 * stop from reminderStop(), so the stop shown is the stop reminded of. log() answers from the
 * narration log alone.
 */
#include "web/page_companion.h"

#include "companion/companion_texts.h"
#include "companion/ride_moment.h"
#include "companion/ride_position.h"
#include "companion/timetable.h"
#include "companion/train_overview.h"

namespace orvenna::web {

namespace {
using nlohmann::json;

// A stop without an arrival or a departure, as the origin has no arrival, shows a dash in that
// column.
json timeOrDash(const std::optional<std::int16_t>& minute)
{
    return minute ? companion::shortTime(*minute) : "—";
}

json choiceNow(int secondOfDay, language::Language language)
{
    // Asked once for both the "next" flag of the rows and the text beneath them, so that the two
    // name the same train.
    const companion::NextRide next = companion::nextRide(secondOfDay);
    json rows = json::array();
    // The five cells stand in the order of "trainColumns" in words(); a column moved in one place
    // must be moved in the other.
    for (const companion::TrainSummary& s : companion::trainSummaries(secondOfDay))
        rows.push_back({{"command", static_cast<int>(journey::train(s.train).command)},
                        {"cells",
                         {companion::trainName(s.train, language), directionText(s, language),
                          companion::shortTime(s.firstDeparture), companion::shortTime(s.lastArrival),
                          todayText(s, language)}},
                        {"next", s.train == next.train},
                        {"choosable", s.choosable}});
    return {{"rows", rows}, {"next", nextRideText(next, language)}};
}
}  // namespace

PageCompanion::PageCompanion(const Form& form, const companion::NarrationLog& log, language::Language language)
    : form_(form), log_(log), language_(language)
{
}

json PageCompanion::words() const
{
    const companion::Captions& c = companion::captions(language_);
    // nlohmann::json makes an object of a braced list whose entries are all pairs beginning with a
    // string, and an array of other lists. The column lists stay arrays because their entries are
    // plain texts.
    return {{"title", c.windowTitle},
            {"chooseTrain", c.chooseTrain},
            {"trainColumns", {c.trainColumn, c.directionColumn, c.firstDepartureColumn, c.lastArrivalColumn,
                              c.todayColumn}},
            {"rideThisTrain", c.rideThisTrain},
            {"timetable", c.timetable},
            {"stopColumns", {c.stationColumn, c.arriveColumn, c.departColumn}},
            {"narrationLog", c.narrationLog},
            {"announceNarration", c.announceNarration},
            {"remindMe", c.remindMe},
            {"minutesBefore", c.minutesBefore},
            {"restoreColours", c.restoreColours},
            {"languageMenu", c.languageMenu}};
}

std::size_t PageCompanion::reminderStop(journey::TrainId train) const
{
    // The terminus is the last index: 5 for a timetable of six stops. The timetable must have at
    // least one stop, as the subtraction is unsigned.
    const std::size_t last = companion::timetable(train).size() - 1;
    // A pick counts only for the train it was made for. Another train falls back to its terminus,
    // and the pick holds again if the first train returns before a new one is made.
    return reminderTrain_ == train && reminderStop_ ? *reminderStop_ : last;
}

void PageCompanion::pickReminderStop(std::size_t stop)
{
    const std::optional<journey::TrainId> train = log_.chosen();
    // With six stops, 1 to 5 are taken; any other number, or no chosen train, leaves the earlier
    // pick as it was.
    if (!train || stop == 0 || stop >= companion::timetable(*train).size())
        return;
    reminderTrain_ = train;
    reminderStop_ = stop;
}

json PageCompanion::now() const
{
    const std::optional<companion::RideMoment> moment = companion::rideMoment(form_, log_);
    if (!moment)
        return {{"choice", choiceNow(companion::secondOfDay(form_.localTime()), language_)}};
    const companion::Timetable& stops = companion::timetable(moment->train);
    const companion::RidePosition position = companion::ridePosition(stops, moment->running, moment->secondOfDay);
    json rows = json::array();
    for (const companion::StopTimes& stop : stops)
        rows.push_back({companion::stationName(stop.station, language_), timeOrDash(stop.arrive),
                        timeOrDash(stop.depart)});
    // Empty becomes JSON null below, which keeps "no current stop" apart from stop 0.
    const std::optional<std::size_t> current = companion::currentStop(position);
    const std::size_t remindAt = reminderStop(moment->train);
    return {{"ride",
             {{"train", static_cast<int>(moment->train)},
              {"trainName", companion::trainName(moment->train, language_)},
              {"where", whereText(position, stops, language_)},
              {"countdown", countdownText(position, stops, language_)},
              {"chime", companion::chimeText(moment->chimeOn, language_)},
              {"stops", rows},
              {"current", current ? json(*current) : json()},
              {"reminderStop", remindAt},
              {"reminderStation", companion::reminderStationText(stops, remindAt, language_)}}}};
}

json PageCompanion::log(int ride, std::size_t count) const
{
    const std::deque<companion::Ride>& rides = log_.rides();
    // The present ride is at the back of the deque; before the first ride the count is 0.
    const std::size_t present = rides.empty() ? 0 : rides.back().narrations.size();
    // The count alone would not do: a new ride with three narrations would pass for the old one
    // with three. The nullptr becomes JSON null.
    if (ride == log_.ridesBegun() && count == present)
        return nullptr;
    json shown = json::array();
    for (auto r = rides.rbegin(); r != rides.rend(); ++r) {
        json lines = json::array();
        for (auto n = r->narrations.rbegin(); n != r->narrations.rend(); ++n)
            lines.push_back(companion::narrationLine(*n));
        shown.push_back({{"heading", companion::rideHeading(*r, language_)}, {"lines", lines}});
    }
    return {{"ride", log_.ridesBegun()}, {"count", present}, {"rides", shown}};
}

json PageCompanion::dueReminders(int minutes)
{
    json due = json::array();
    const std::optional<companion::RideMoment> moment = companion::rideMoment(form_, log_);
    // Returns before reminders_ is asked, so a look without a ride leaves its state untouched.
    if (!moment)
        return due;
    const companion::Timetable& stops = companion::timetable(moment->train);
    for (const companion::Reminder& r : reminders_.due(stops, moment->running, moment->secondOfDay, minutes,
                                                       reminderStop(moment->train), moment->ride))
        due.push_back({{"title", companion::reminderTitle(moment->train, language_)},
                       {"text", companion::reminderText(r, stops, language_)}});
    return due;
}

}  // namespace orvenna::web
