#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "journey/script.h"
#include "values/control_ids.h"

namespace orvenna::journey {

enum class TrainId : std::uint8_t { Kodama405, Kodama413, Kodama414, Kodama425, Kodama435 };

// Each train's tick runs the same steps in its own order.
enum class TickOrder : std::uint8_t {
    Westbound,  // speed note, marker, title, clock, cue, speed, gauge
    Eastbound,  // speed note, title, clock, marker, cue, speed, gauge
    Evening,    // express timer, title, night sky, speed note, clock, marker, cue, speed, gauge
};

struct Train {
    TrainId id;
    MenuId command;
    std::string_view name;          // Label20
    std::string_view times;         // Label21
    std::int16_t availableBelow;    // the train can be chosen while nowMinute is below this
    std::string_view endedMessage;  // Label6 when it has ended for the day
    TimerId journeyTimer;
    TimerId stopTimer;
    TimerId scrollerTimer;
    std::string_view title;
    std::int16_t markerK;           // marker left = (K − markerPos) × 43.933 + 450, mirrored eastbound
    TickOrder order;
    bool keepsEveningView;          // the evening train keeps its window-view colour at starts and stops
    const Script& (*script)();
};

const std::array<Train, 5>& trains();
const Train& train(TrainId id);

}  // namespace orvenna::journey
