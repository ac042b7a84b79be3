#pragma once

// One train's journey as a rider sees it, written down from its timetable: the
// ride test walks every train through its table, and each train's own tests
// take its texts and marker places from there.

#include <optional>
#include <ostream>
#include <span>

#include "values/colour.h"
#include "values/control_ids.h"
#include "board_values.h"

namespace orvenna::support {

// A station where the train stands between Tokyo and Shin-Osaka.
struct Stop {
    const char* station;
    LabelId label;        // its name on the route map
    const char* arrival;  // "HH:MM"
    const char* departure;
    const char* standingText;  // at the train's standing second of the arrival minute
    const char* departedText;  // half a minute into the departure minute
    int standingPos;
    int departedPos;
    bool byScript;  // the script runs the stop itself rather than the stop timer
};

// A moment before the departure, with the train at the platform of its first station.
struct Boarding {
    const char* time;  // "HH:MM:SS"
    const char* status;
};

// A moment on the way: what the status board says, or where the marker stands
// and how fast the train runs.
struct Sample {
    const char* time;  // "HH:MM:SS"
    const char* status = nullptr;
    std::optional<int> markerPos{};
    std::optional<int> speedKmh{};
};

struct TrainRide {
    const char* name;
    MenuId menu;
    TimerId journeyTimer, stopTimer, scrollerTimer;
    const char* title;  // the window's title, set at every tick
    bool westbound;     // Tokyo to Shin-Osaka
    // The train is chosen this long after the window opens; the delay decides
    // where in each second its ticks fall.
    const char* openedAt;
    int chooseAfterMs;
    const char* waitingAt;
    const char* waitingText;
    std::span<const Boarding> boarding;
    int originPos;  // standing at the first station
    const char* departureAt;  // "HH:MM"
    int departurePos;
    const char* standingSecond;  // ":SS" into each arrival minute
    std::optional<Colour> viewAfterDeparture;  // none where the hour sets it
    std::span<const Stop> stops;
    std::span<const Sample> samples;
    const char* arrivalAt;  // "HH:MM" at the last station
    const char* arrivalText;
    int terminusPos;
    const char* lastArrivalMinute;  // the closing line follows the minute after
    const char* closingText;
    std::span<const int> chimeMinutes;  // every departure chime, as minutes of the day

    // The left edge of the train marker for a markerPos.
    float markerLeft(int pos) const { return markerLeftAt(westbound ? terminusPos - pos : pos - originPos); }
    LabelId origin() const { return westbound ? LabelId::Label1 : LabelId::Label19; }
    LabelId terminus() const { return westbound ? LabelId::Label19 : LabelId::Label1; }
    std::span<const LabelId> stationsButTerminus() const
    {
        if (westbound)
            return kStationsButShinOsaka;
        return kStationsButTokyo;
    }
};

inline void PrintTo(const TrainRide& train, std::ostream* os) { *os << train.name; }

extern const TrainRide kodama405;
extern const TrainRide kodama413;
extern const TrainRide kodama414;
extern const TrainRide kodama425;
extern const TrainRide kodama435;

}  // namespace orvenna::support
