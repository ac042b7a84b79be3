#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/colour.h"
#include "board/control_ids.h"
#include "board/journey_state.h"

namespace orvenna::journey {

// The kinds of step a cue is made of. Scripts never build these by hand; they
// use the vocabulary below, one function per kind of step and one per preset.
namespace step {
struct Status { std::string text; };                // Label6 caption
struct MarkerAt { std::int16_t pos; };               // markerPos = pos
struct MarkerFollows { std::int16_t offset; };       // markerPos = nowMinute + offset
struct Show { LabelId label; };
struct Hide { LabelId label; };
struct TextColour { LabelId label; Colour colour; };
struct BackColour { LabelId label; Colour colour; };
struct Top { LabelId label; float twips; };
struct EnableTimer { TimerId timer; };
struct DisableTimer { TimerId timer; };
struct EnableStopTimer {};                           // the running train's stop timer
struct DisableScroller {};                           // the running train's scroller timer
struct SetField { std::int16_t JourneyState::*field; std::int16_t value; };
struct SetStopStation { std::string station; };
struct UserBoardColours {};                          // Label6 from boardBackColour and boardTextColour
struct ChimeOnce {};
struct RandomLine { float threshold; std::string text; std::string otherText; };
struct RainRoll { std::string dryText; std::int16_t rainValue; std::int16_t dryValue; };
struct RainEnd { std::int16_t rainValue; std::string dryText; };
}  // namespace step

using Step = std::variant<step::Status, step::MarkerAt, step::MarkerFollows, step::Show, step::Hide,
                          step::TextColour, step::BackColour, step::Top, step::EnableTimer,
                          step::DisableTimer, step::EnableStopTimer, step::DisableScroller,
                          step::SetField, step::SetStopStation, step::UserBoardColours,
                          step::ChimeOnce, step::RandomLine, step::RainRoll, step::RainEnd>;

// The steps of one cue, written as a list of steps and presets.
class Steps {
public:
    Steps() = default;
    Steps(Step step) { steps_.push_back(std::move(step)); }
    Steps(std::vector<Step> steps) : steps_(std::move(steps)) {}
    const std::vector<Step>& list() const { return steps_; }
    void append(const Steps& more) { steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end()); }

private:
    std::vector<Step> steps_;
};

// A window of minutes of the day: before the first closed window, a closed range,
// or from the minute after the last closed window on.
struct Window {
    enum class Kind : std::uint8_t { Before, Closed, From };
    Kind kind;
    std::int16_t first;  // Before: the first minute not covered; From: the first covered
    std::int16_t last;   // Closed only
    bool contains(std::int16_t minute) const;
};

// "HH:MM" as a minute of the day; a malformed time does not compile.
consteval std::int16_t clock(const char (&hhmm)[6])
{
    auto digit = [](char c) {
        if (c < '0' || c > '9')
            throw "not a digit";
        return c - '0';
    };
    if (hhmm[2] != ':')
        throw "expected HH:MM";
    const int hour = digit(hhmm[0]) * 10 + digit(hhmm[1]);
    const int minute = digit(hhmm[3]) * 10 + digit(hhmm[4]);
    if (hour > 23 || minute > 59)
        throw "no such time";
    return static_cast<std::int16_t>(hour * 60 + minute);
}

consteval Window before(const char (&hhmm)[6]) { return {Window::Kind::Before, clock(hhmm), 0}; }
consteval Window at(const char (&hhmm)[6]) { return {Window::Kind::Closed, clock(hhmm), clock(hhmm)}; }
consteval Window span(const char (&first)[6], const char (&last)[6])
{
    return {Window::Kind::Closed, clock(first), clock(last)};
}
consteval Window from(const char (&hhmm)[6]) { return {Window::Kind::From, clock(hhmm), 0}; }

struct Cue {
    Window window;
    Steps steps;
};

template <class... Parts>
Cue cue(Window window, Parts&&... parts)
{
    Cue c{window, {}};
    (c.steps.append(Steps(std::forward<Parts>(parts))), ...);
    return c;
}

using Script = std::vector<Cue>;

// The cue whose window contains the minute, if any.
const Cue* findCue(const Script& script, std::int16_t minute);

// ---- Single steps ----
Step status(std::string_view text);
Step marker(int pos);      // markerPos = pos
Step m(int k = 0);         // markerPos = nowMinute + k
Step show(LabelId label);
Step hide(LabelId label);
Step text(LabelId label, Colour colour);
Step background(LabelId label, Colour colour);
Step top(LabelId label, float twips);
Step enable(TimerId timer);
Step disable(TimerId timer);
Step accelerating(int value);
Step braking(int value);
Step speedKmh(int value);
Step chimePlayed(int value);
Step randomCueDone(int value);
Step weatherState(int value);

// ---- Presets ----
struct OpenSceneVariant {
    bool buildingHidden = false;          // Label79 hidden instead of shown
    bool girderUntouched = false;         // the Label102 step left out
    std::optional<Colour> windowView = {};  // Label74 background instead of pale sky blue
};
struct SnowGlitterOffVariant {
    bool hideMarks = true;                // hide Label49, Label50, Label54
};

Steps RiverScene();
Steps TunnelScene();
Steps OpenScene(OpenSceneVariant variant = {});
Steps SnowScene();
Steps SnowEnd();
Steps SnowGlitterOff(SnowGlitterOffVariant variant = {});
Steps PlatformShown();
Steps PlatformHidden();
Steps Arrive(std::string_view station, int pos);
Steps Depart(std::string_view station, int pos);
Steps PlatformArrive(std::string_view station, std::string_view text, int pos);
Steps PlatformDepart(std::string_view station, std::string_view text, int pos,
                     std::optional<Colour> windowView = std::nullopt);
Steps BrakeStart();
Steps ChimeOnce();
Steps RandomLine(float p, std::string_view a, std::string_view b);
Steps RainRoll(std::string_view dryText, int rainValue, int dryValue);
Steps RainEnd(int value, std::string_view otherText);

// The station label of a station's name on the route map.
LabelId stationLabel(std::string_view station);
// The station whose name a label of the route map shows, if it is one.
std::optional<std::string_view> stationOf(LabelId label);

}  // namespace orvenna::journey
