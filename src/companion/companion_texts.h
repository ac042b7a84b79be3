#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "companion/narration_log.h"
#include "companion/ride_position.h"
#include "companion/train_overview.h"
#include "language/language.h"

namespace orvenna::companion {

// The program's languages, as --lang chooses them.
using language::Language;

// The catalogue context of the companion's own texts: they are shown in the
// companion window and the board's context menu, not on the board.
inline constexpr std::string_view kCompanionContext = "ride companion";

// The fixed words of the companion window and of the board's context menu, in
// one language.
struct Captions {
    std::string windowTitle;
    std::string openCompanion;
    std::string alwaysOnTop;
    // Why "always on top" cannot be chosen, where it cannot.
    std::string onTopNotOnWayland;
    std::string onTopNotByWindowManager;
    std::string announceNarration;
    std::string chooseTrain;
    std::string trainColumn;
    std::string directionColumn;
    std::string firstDepartureColumn;
    std::string lastArrivalColumn;
    std::string todayColumn;
    std::string rideThisTrain;
    std::string timetable;
    std::string stationColumn;
    std::string arriveColumn;
    std::string departColumn;
    std::string narrationLog;
    std::string remindMe;
    // What follows the reminder's number of minutes, with the space the
    // language writes before it: "分前", " min before".
    std::string minutesBefore;
    std::string languageMenu;
    std::string restoreColours;
    std::string howToUse;
    std::string about;
};

// Each language as the language switch names it: in itself, whatever the
// language shown.
std::string_view nativeLanguageName(Language language);

const Captions& captions(Language language);

// A station's name as the board shows it, a train's as the narration says it
// ("Kodama 405 for Shin-Osaka"), in the language.
std::string stationName(std::string_view station, Language language);
std::string trainName(journey::TrainId train, Language language);
// "7:10": the hour without a leading zero, as the board writes times.
std::string shortTime(std::int16_t minute);
// A time left, in the largest units it needs: "45 s", "3 min 20 s", "1 h 5 min".
std::string durationText(int seconds, Language language);

std::string directionText(const TrainSummary& summary, Language language);
std::string todayText(const TrainSummary& summary, Language language);
// What the next ride is and when it leaves, or that it is on its way.
std::string nextRideText(const NextRide& next, Language language);

// "Standing at Nagoya", "Between Odawara and Atami", "Waiting at Tokyo, departs 7:10".
std::string whereText(const RidePosition& position, const Timetable& stops, Language language);
// "Departs in 4 min 32 s" while the train stands, "Shin-Yokohama in 16 min 0 s"
// while it runs; empty when it goes nowhere.
std::string countdownText(const RidePosition& position, const Timetable& stops, Language language);
std::string chimeText(bool on, Language language);

// "2027-01-03": the ISO form reads the same in both languages.
std::string dateText(const std::chrono::year_month_day& date);
// "2027-01-03 · Kodama 405 for Shin-Osaka, Tokyo → Shin-Osaka": the line that starts a ride in the log.
std::string rideHeading(const Ride& ride, Language language);
// "07:26:01 Shin-Yokohama": a narration with the time it came up.
std::string narrationLine(const Narration& narration);
// The log as the companion shows it: newest ride first, each under its
// heading with its narrations newest first, a line each.
std::string logText(const std::deque<Ride>& rides, Language language);

}  // namespace orvenna::companion
