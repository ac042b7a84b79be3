#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "companion/companion_texts.h"
#include "companion/ride_position.h"

namespace orvenna::companion {

inline constexpr int kDefaultReminderMinutes = 5;

// A reminder that has come due: the train leaves its origin, or reaches the
// rider's station, in so many seconds.
struct Reminder {
    Countdown::To before;
    std::size_t stop;
    int secondsLeft;
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

// When the reminders of a ride come due: each one once a day, from `minutes`
// before the departure or arrival it is for up to that moment. The windows
// look at it as often as they show the ride; at any rate of the clock a
// reminder whose time came between two looks comes once, and one whose whole
// time passed unseen (the clock set forward) never comes.
class ReminderClock {
public:
    // The reminders due now. `ride` counts the rides begun and `arrivalStop` is
    // the rider's station: a new ride, a new day or a new station starts their
    // reminders afresh.
    std::vector<Reminder> due(const Timetable& stops, bool running, int secondOfDay, int minutes,
                              std::size_t arrivalStop, int ride);

private:
    std::optional<int> ride_;
    int lastLook_ = 0;
    std::size_t arrivalStop_ = 0;
    bool departureDone_ = false;
    bool arrivalDone_ = false;
};

// The notification's heading and text, in the language.
std::string reminderTitle(journey::TrainId train, Language language);
std::string reminderText(const Reminder& reminder, const Timetable& stops, Language language);
// Which station the arrival reminder is for.
std::string reminderStationText(const Timetable& stops, std::size_t stop, Language language);
// Said once when the desktop has no way to show them.
std::string remindersUnavailableText(Language language);

}  // namespace orvenna::companion
