#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    std::string languageMenu;
    std::string restoreColours;
    std::string howToUse;
    std::string about;
};

// Each language as the language switch names it: in itself, whatever the
// language shown.
std::string_view nativeLanguageName(Language language);

const Captions& captions(Language language);

// A station's and a train's name as the board shows them in the language.
std::string stationName(std::string_view station, Language language);
std::string trainName(journey::TrainId train, Language language);
// "7:10": the hour without a leading zero, as the board writes times.
std::string shortTime(std::int16_t minute);
// "3:20" below an hour, "1:05:09" from an hour on.
std::string countdownText(int seconds);

std::string directionText(const TrainSummary& summary, Language language);
std::string todayText(const TrainSummary& summary, Language language);
std::string nextDepartureText(const NextDeparture& next, Language language);

// "standing at Nagoya", "between Odawara and Atami", "waiting at Tokyo, departs 7:10".
std::string whereText(const RidePosition& position, const Timetable& stops, Language language);
// The next arrival and the time left until it; empty when the train goes nowhere.
std::string nextArrivalText(const RidePosition& position, const Timetable& stops, Language language);
std::string chimeText(bool on, Language language);

}  // namespace orvenna::companion
