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
Step labelStep(Step::Kind kind, LabelId label)
{
    Step s = Step::of(kind);
    s.label = label;
    return s;
}

Step colourStep(Step::Kind kind, LabelId label, Colour colour)
{
    Step s = labelStep(kind, label);
    s.colour = colour;
    return s;
}

Step timerStep(Step::Kind kind, TimerId timer)
{
    Step s = Step::of(kind);
    s.timer = timer;
    return s;
}

Step fieldStep(std::int16_t JourneyState::*field, int value)
{
    Step s = Step::of(Step::Kind::SetField);
    s.field = field;
    s.value = static_cast<std::int16_t>(value);
    return s;
}
}  // namespace

Step status(std::string_view text)
{
    Step s = Step::of(Step::Kind::Status);
    s.text = text;
    return s;
}

Step marker(int pos)
{
    Step s = Step::of(Step::Kind::MarkerAt);
    s.value = static_cast<std::int16_t>(pos);
    return s;
}

Step m(int k)
{
    Step s = Step::of(Step::Kind::MarkerFollows);
    s.value = static_cast<std::int16_t>(k);
    return s;
}

Step show(LabelId label) { return labelStep(Step::Kind::Show, label); }
Step hide(LabelId label) { return labelStep(Step::Kind::Hide, label); }
Step text(LabelId label, Colour colour) { return colourStep(Step::Kind::TextColour, label, colour); }
Step background(LabelId label, Colour colour) { return colourStep(Step::Kind::BackColour, label, colour); }

Step top(LabelId label, float twips)
{
    Step s = labelStep(Step::Kind::Top, label);
    s.threshold = twips;
    return s;
}

Step enable(TimerId timer) { return timerStep(Step::Kind::EnableTimer, timer); }
Step disable(TimerId timer) { return timerStep(Step::Kind::DisableTimer, timer); }
Step accelerating(int value) { return fieldStep(&JourneyState::accelerating, value); }
Step braking(int value) { return fieldStep(&JourneyState::braking, value); }
Step speedKmh(int value) { return fieldStep(&JourneyState::speedKmh, value); }
Step chimePlayed(int value) { return fieldStep(&JourneyState::chimePlayed, value); }
Step randomCueDone(int value) { return fieldStep(&JourneyState::randomCueDone, value); }
Step weatherState(int value) { return fieldStep(&JourneyState::weatherState, value); }

}  // namespace orvenna::journey
