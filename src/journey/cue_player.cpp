#include "journey/cue_player.h"

#include "board/form.h"
#include "extras/departure_chime.h"

namespace orvenna::journey {

namespace {
constexpr float kRainThreshold = 0.7f;

void playStep(Form& form, const Train& train, const Step& step)
{
    Board& board = form.board();
    JourneyState& s = form.state();
    using K = Step::Kind;
    switch (step.kind) {
    case K::Status: board.setCaption(LabelId::Label6, step.text); break;
    case K::MarkerAt: s.markerPos = step.value; break;
    case K::MarkerFollows: s.markerPos = add16(s.nowMinute, step.value); break;
    case K::Show: board.setVisible(step.label, true); break;
    case K::Hide: board.setVisible(step.label, false); break;
    case K::TextColour: board.setForeColor(step.label, step.colour); break;
    case K::BackColour: board.setBackColor(step.label, step.colour); break;
    case K::Top: board.setTop(step.label, step.threshold); break;
    case K::EnableTimer: board.setEnabled(step.timer, true); break;
    case K::DisableTimer: board.setEnabled(step.timer, false); break;
    case K::EnableStopTimer: board.setEnabled(train.stopTimer, true); break;
    case K::DisableScroller: board.setEnabled(train.scrollerTimer, false); break;
    case K::SetField: s.*step.field = step.value; break;
    case K::SetStopStation: s.stopStation = step.text; break;
    case K::UserBoardColours:
        board.setBackColor(LabelId::Label6, s.boardBackColour);
        board.setForeColor(LabelId::Label6, s.boardTextColour);
        break;
    case K::ChimeOnce:
        if (s.chimePlayed == 0) {
            extras::PlayDepartureChime(form);
            s.chimePlayed = 1;
        }
        break;
    case K::RandomLine:
        if (s.randomCueDone == 0) {
            const float r = form.random();
            board.setCaption(LabelId::Label6, step.threshold >= r ? step.text : step.otherText);
            s.randomCueDone = 1;
        }
        break;
    case K::RainRoll:
        if (s.weatherState == 0) {
            const float r = form.random();
            if (r > kRainThreshold) {
                board.setCaption(LabelId::Label6, "雨になりました");
                s.weatherState = step.value;
            } else {
                board.setCaption(LabelId::Label6, step.text);
                s.weatherState = step.value2;
            }
        }
        break;
    case K::RainEnd:
        if (s.weatherState == step.value) {
            board.setCaption(LabelId::Label6, "雨が　やみました");
        } else {
            board.setCaption(LabelId::Label6, step.otherText);
            s.weatherState = 0;
        }
        break;
    }
}
}  // namespace

void playSteps(Form& form, const Train& train, const Steps& steps)
{
    for (const Step& step : steps.list())
        playStep(form, train, step);
}

}  // namespace orvenna::journey
