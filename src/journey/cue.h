#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "board/journey_state.h"
#include "platform/raise_error.h"
#include "values/colour.h"
#include "values/control_ids.h"

namespace orvenna::journey {

// A step's text: where its characters lie among those its list of steps keeps.
// Steps hold no pointers, so that a train's table compiled into the program is
// read in place, without a copy or a relocation at start.
struct Text {
    std::uint16_t offset = 0;
    std::uint16_t size = 0;
};

// Puts the text's characters after those kept, and says where they lie.
constexpr Text appendText(std::vector<char>& chars, std::string_view text)
{
    const std::size_t offset = chars.size();
    if (offset + text.size() > 0xFFFF)
        raiseError(std::length_error("too many characters of text kept together"));
    chars.insert(chars.end(), text.begin(), text.end());
    return {static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(text.size())};
}

// The kinds of step a cue is made of. Scripts never build these by hand; they
// use the vocabulary below, one function per kind of step and one per preset.
namespace step {
struct Status { Text text; };                        // Label6 caption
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
struct SetStopStation { Text station; };
struct UserBoardColours {};                          // Label6 from boardBackColour and boardTextColour
struct ChimeOnce {};
struct RandomLine { float threshold; Text text; Text otherText; };
struct RainRoll { Text dryText; std::int16_t rainValue; std::int16_t dryValue; };
struct RainEnd { std::int16_t rainValue; Text dryText; };
}  // namespace step

using Step = std::variant<step::Status, step::MarkerAt, step::MarkerFollows, step::Show, step::Hide,
                          step::TextColour, step::BackColour, step::Top, step::EnableTimer,
                          step::DisableTimer, step::EnableStopTimer, step::DisableScroller,
                          step::SetField, step::SetStopStation, step::UserBoardColours,
                          step::ChimeOnce, step::RandomLine, step::RainRoll, step::RainEnd>;

namespace detail {
template <class F>
struct EachText {
    F& f;
    constexpr void operator()(step::Status& s) const { f(s.text); }
    constexpr void operator()(step::SetStopStation& s) const { f(s.station); }
    constexpr void operator()(step::RandomLine& s) const
    {
        f(s.text);
        f(s.otherText);
    }
    constexpr void operator()(step::RainRoll& s) const { f(s.dryText); }
    constexpr void operator()(step::RainEnd& s) const { f(s.dryText); }
    constexpr void operator()(auto&) const {}
};
}  // namespace detail

// Calls f on each of the step's texts.
template <class F>
constexpr void forEachText(Step& step, F f)
{
    std::visit(detail::EachText<F>{f}, step);
}

// Steps to carry out in order, with the characters of their texts; a view of a
// list of steps, or of one cue's in a train's table.
struct StepsView {
    std::span<const Step> list;
    std::string_view texts;

    constexpr std::string_view text(Text t) const { return texts.substr(t.offset, t.size); }
};

// The steps of one cue, written as a list of steps and presets.
class Steps {
public:
    constexpr Steps() = default;
    constexpr Steps(Step step) { steps_.push_back(step); }

    // A step with one text, "make" given the text's place among this list's.
    template <class Make>
    static constexpr Steps withText(std::string_view text, Make make)
    {
        Steps one;
        one.steps_.push_back(make(one.keep(text)));
        return one;
    }
    template <class Make>
    static constexpr Steps withTexts(std::string_view a, std::string_view b, Make make)
    {
        Steps one;
        const Text first = one.keep(a);
        one.steps_.push_back(make(first, one.keep(b)));
        return one;
    }

    constexpr std::span<const Step> list() const { return steps_; }
    constexpr std::string_view texts() const { return {texts_.data(), texts_.size()}; }
    constexpr operator StepsView() const { return {list(), texts()}; }

    constexpr void append(const Steps& more)
    {
        const std::size_t shift = texts_.size();
        texts_.insert(texts_.end(), more.texts_.begin(), more.texts_.end());
        if (texts_.size() > 0xFFFF)
            raiseError(std::length_error("the texts of one list of steps are too long"));
        for (Step step : more.steps_) {
            forEachText(step, [shift](Text& t) { t.offset = static_cast<std::uint16_t>(t.offset + shift); });
            steps_.push_back(step);
        }
    }

private:
    constexpr Text keep(std::string_view text) { return appendText(texts_, text); }

    std::vector<Step> steps_;
    std::vector<char> texts_;  // not a std::string, which not every compiler makes at compile time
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
            raiseError("not a digit");
        return c - '0';
    };
    if (hhmm[2] != ':')
        raiseError("expected HH:MM");
    const int hour = digit(hhmm[0]) * 10 + digit(hhmm[1]);
    const int minute = digit(hhmm[3]) * 10 + digit(hhmm[4]);
    if (hour > 23 || minute > 59)
        raiseError("no such time");
    return static_cast<std::int16_t>(hour * 60 + minute);
}

consteval Window before(const char (&hhmm)[6]) { return {Window::Kind::Before, clock(hhmm), 0}; }
consteval Window at(const char (&hhmm)[6]) { return {Window::Kind::Closed, clock(hhmm), clock(hhmm)}; }
consteval Window span(const char (&first)[6], const char (&last)[6])
{
    return {Window::Kind::Closed, clock(first), clock(last)};
}
consteval Window from(const char (&hhmm)[6]) { return {Window::Kind::From, clock(hhmm), 0}; }

// A cue as written: its window and its steps.
struct Cue {
    Window window;
    Steps steps;
};

template <class... Parts>
constexpr Cue cue(Window window, Parts&&... parts)
{
    Cue c{window, {}};
    (c.steps.append(Steps(std::forward<Parts>(parts))), ...);
    return c;
}

// ---- Single steps ----
constexpr Steps status(std::string_view text)
{
    return Steps::withText(text, [](Text t) { return Step(step::Status{t}); });
}
constexpr Step marker(int pos) { return step::MarkerAt{static_cast<std::int16_t>(pos)}; }  // markerPos = pos
constexpr Step m(int k = 0) { return step::MarkerFollows{static_cast<std::int16_t>(k)}; }  // nowMinute + k
constexpr Step show(LabelId label) { return step::Show{label}; }
constexpr Step hide(LabelId label) { return step::Hide{label}; }
constexpr Step text(LabelId label, Colour colour) { return step::TextColour{label, colour}; }
constexpr Step background(LabelId label, Colour colour) { return step::BackColour{label, colour}; }
constexpr Step top(LabelId label, float twips) { return step::Top{label, twips}; }
constexpr Step enable(TimerId timer) { return step::EnableTimer{timer}; }
constexpr Step disable(TimerId timer) { return step::DisableTimer{timer}; }
namespace detail {
constexpr Step setField(std::int16_t JourneyState::*field, int value)
{
    return step::SetField{field, static_cast<std::int16_t>(value)};
}
}  // namespace detail
constexpr Step accelerating(int value) { return detail::setField(&JourneyState::accelerating, value); }
constexpr Step braking(int value) { return detail::setField(&JourneyState::braking, value); }
constexpr Step speedKmh(int value) { return detail::setField(&JourneyState::speedKmh, value); }
constexpr Step chimePlayed(int value) { return detail::setField(&JourneyState::chimePlayed, value); }
constexpr Step randomCueDone(int value) { return detail::setField(&JourneyState::randomCueDone, value); }
constexpr Step weatherState(int value) { return detail::setField(&JourneyState::weatherState, value); }

}  // namespace orvenna::journey
