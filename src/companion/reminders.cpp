/*
 * Decides when to remind the rider of the departure or of the arrival at the chosen station, and
 * words the notification. Each look compares the second of the day with the stretch before both
 * moments, and a flag for each keeps a reminder from coming twice. The flags live from call to
 * call, so the same clock object has to be asked throughout a ride.
 */
#include "companion/reminders.h"

#include "companion/companion_texts.h"
#include "language/translator.h"

namespace orvenna::companion {

namespace {
// Due from `lead` seconds before the moment up to it.
bool dueNow(int moment, int lead, int now) { return now >= moment - lead && now < moment; }
}  // namespace

std::vector<Reminder> ReminderClock::due(const Timetable& stops, bool running, int now, int minutes,
                                         std::size_t arrivalStop, int ride)
{
    // A second of the day smaller than at the last look means that a new day has begun or the
    // clock was set back. At the first call ride_ is empty and so differs from any number.
    if (ride != ride_ || now < lastLook_) {
        ride_ = ride;
        departureDone_ = arrivalDone_ = false;
    }
    // A new station reopens the arrival only; a departure already announced is not repeated.
    if (arrivalStop != arrivalStop_) {
        arrivalStop_ = arrivalStop;
        arrivalDone_ = false;
    }
    // Noted before the early return, so that looks while the train is not running count too.
    lastLook_ = now;
    std::vector<Reminder> found;
    // Stop 0 is the origin and cannot be the arrival station. Without a usable arrival station the
    // departure is not announced either.
    if (!running || stops.size() < 2 || arrivalStop == 0 || arrivalStop >= stops.size())
        return found;
    const int lead = minutes * 60;
    // Timetable minutes become seconds: a departure at 7:10 is 430 * 60 = 25800. With 5 minutes of
    // lead it is due from 25500 to 25799, and a look at 25560 leaves 240 s.
    const int departs = *stops.front().depart * 60;
    const int arrives = *stops[arrivalStop].arrive * 60;
    if (!departureDone_ && dueNow(departs, lead, now)) {
        departureDone_ = true;
        found.push_back({Countdown::To::Departure, 0, departs - now});
    }
    if (!arrivalDone_ && dueNow(arrives, lead, now)) {
        arrivalDone_ = true;
        found.push_back({Countdown::To::Arrival, arrivalStop, arrives - now});
    }
    return found;
}

std::string reminderTitle(journey::TrainId train, Language language) { return trainName(train, language); }

std::string reminderText(const Reminder& reminder, const Timetable& stops, Language language)
{
    const StopTimes& stop = stops[reminder.stop];
    const language::Translator& tr = language::translator(language);
    const std::string wait = durationText(reminder.secondsLeft, language);
    // A stop's times are optional, so only the one that fits the kind of reminder is read.
    if (reminder.before == Countdown::To::Departure)
        return tr.fill("{station} {time}発　発車まで {wait}",
                       {{"station", stop.station}, {"time", shortTime(*stop.depart)}, {"wait", wait}},
                       kCompanionContext);
    return tr.fill("{station} {time}着　到着まで {wait}",
                   {{"station", stop.station}, {"time", shortTime(*stop.arrive)}, {"wait", wait}}, kCompanionContext);
}

std::string reminderStationText(const Timetable& stops, std::size_t stop, Language language)
{
    // The stop must be a valid index into the timetable; its name goes in in Japanese.
    return language::translator(language).fill("到着を知らせる駅：{station}（時刻表で選べます）",
                                               {{"station", stops[stop].station}}, kCompanionContext);
}

std::string remindersUnavailableText(Language language)
{
    return language::translator(language).shown("通知を表示できないため、お知らせは届きません", kCompanionContext);
}

}  // namespace orvenna::companion
