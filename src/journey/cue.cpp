#include "journey/cue.h"

#include <algorithm>

namespace orvenna::journey {

bool Window::contains(std::int16_t minute) const
{
    switch (kind) {
    case Kind::Before: return minute < first;
    case Kind::Closed: return minute >= first && minute <= last;
    case Kind::From: return minute >= first;
    }
    return false;
}

const Cue* findCue(const Script& script, std::int16_t minute)
{
    auto found = std::find_if(script.begin(), script.end(),
                              [minute](const Cue& c) { return c.window.contains(minute); });
    return found == script.end() ? nullptr : &*found;
}

namespace {
Step fieldStep(std::int16_t JourneyState::*field, int value)
{
    return step::SetField{field, static_cast<std::int16_t>(value)};
}
}  // namespace

Step status(std::string_view text) { return step::Status{std::string(text)}; }
Step marker(int pos) { return step::MarkerAt{static_cast<std::int16_t>(pos)}; }
Step m(int k) { return step::MarkerFollows{static_cast<std::int16_t>(k)}; }
Step show(LabelId label) { return step::Show{label}; }
Step hide(LabelId label) { return step::Hide{label}; }
Step text(LabelId label, Colour colour) { return step::TextColour{label, colour}; }
Step background(LabelId label, Colour colour) { return step::BackColour{label, colour}; }
Step top(LabelId label, float twips) { return step::Top{label, twips}; }
Step enable(TimerId timer) { return step::EnableTimer{timer}; }
Step disable(TimerId timer) { return step::DisableTimer{timer}; }
Step accelerating(int value) { return fieldStep(&JourneyState::accelerating, value); }
Step braking(int value) { return fieldStep(&JourneyState::braking, value); }
Step speedKmh(int value) { return fieldStep(&JourneyState::speedKmh, value); }
Step chimePlayed(int value) { return fieldStep(&JourneyState::chimePlayed, value); }
Step randomCueDone(int value) { return fieldStep(&JourneyState::randomCueDone, value); }
Step weatherState(int value) { return fieldStep(&JourneyState::weatherState, value); }

}  // namespace orvenna::journey
