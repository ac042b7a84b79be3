#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "sim/simulation.h"
#include "values/colour.h"
#include "values/control_ids.h"

namespace orvenna::sim {

// "90s", "5m", "1.5h", "1d": a number with a unit, as milliseconds.
std::optional<std::int64_t> parseDuration(std::string_view text);

struct ScenarioAction {
    struct Menu { MenuId menu; };
    struct ClickButton { ButtonId button; };
    struct ClickLabel { LabelId label; };
    struct ClickAt { float x, y; };
    struct ColourAnswer { std::optional<Colour> colour; };
    struct MessageWait { std::int64_t ms; };
    struct SetClock { TimeOfDay time; };
    using Kind = std::variant<Menu, ClickButton, ClickLabel, ClickAt, ColourAnswer, MessageWait, SetClock>;

    // Either the next moment the local clock reads a time, or a delay after the
    // previous action (after the start for the first).
    std::optional<TimeOfDay> atTime;
    std::int64_t afterMs = 0;
    Kind what;
    int line = 0;
};

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One action a line: a time, then the action; '#' starts a comment. Throws
// ScenarioError with "NAME:LINE: what is wrong".
std::vector<ScenarioAction> parseScenario(std::istream& in, const std::string& name);

// Carries out one action on a running simulation.
void perform(Simulation& simulation, const ScenarioAction& action);

// Runs the simulation for that long, carrying out each action when it falls
// due, until the time is up or the program ends. A message box still open when
// the time is up stays open: its handler never ends.
void runScenario(Simulation& simulation, const std::vector<ScenarioAction>& actions, std::int64_t durationMs);

}  // namespace orvenna::sim
