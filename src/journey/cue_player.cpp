/*
 * Carries out a cue's steps on the board and in the journey state. playSteps makes one visitor for
 * the whole list, and std::visit picks the overload for the kind of step. Steps take effect in
 * list order, so a later one can overwrite an earlier one. The journey plays a cue again at each
 * tick while its window lasts, so effects meant to happen once are guarded by fields of
 * JourneyState.
 */
#include "journey/cue_player.h"

#include "board/control_roles.h"
#include "board/form.h"
#include "extras/departure_chime.h"

namespace orvenna::journey {

namespace {
constexpr float kRainThreshold = 0.7f;

// Carries out one step of each kind for the running train.
class StepPlayer {
public:
    StepPlayer(Form& form, const Train& train, StepsView steps)
        : form_(form), board_(form.board()), s_(form.state()), train_(train), steps_(steps)
    {
    }

    void operator()(const step::Status& st) { board_.setCaption(roles::statusBoard, steps_.text(st.text)); }
    void operator()(const step::MarkerAt& st) { s_.markerPos = st.pos; }
    // Reads nowMinute at each playing, so the marker moves on with the clock during a long window:
    // offset 3 gives 603 at minute 600.
    void operator()(const step::MarkerFollows& st) { s_.markerPos = add16(s_.nowMinute, st.offset); }
    void operator()(const step::Show& st) { board_.setVisible(st.label, true); }
    void operator()(const step::Hide& st) { board_.setVisible(st.label, false); }
    void operator()(const step::TextColour& st) { board_.setForeColor(st.label, st.colour); }
    void operator()(const step::BackColour& st) { board_.setBackColor(st.label, st.colour); }
    void operator()(const step::Top& st) { board_.setTop(st.label, st.twips); }
    void operator()(const step::EnableTimer& st) { board_.setEnabled(st.timer, true); }
    void operator()(const step::DisableTimer& st) { board_.setEnabled(st.timer, false); }
    void operator()(const step::EnableStopTimer&) { board_.setEnabled(train_.stopTimer, true); }
    void operator()(const step::DisableScroller&) { board_.setEnabled(train_.scrollerTimer, false); }
    void operator()(const step::SetField& st) { s_.*st.field = st.value; }
    void operator()(const step::SetStopStation& st) { s_.stopStation = steps_.text(st.station); }

    void operator()(const step::UserBoardColours&)
    {
        board_.setBackColor(roles::statusBoard, s_.boardBackColour);
        board_.setForeColor(roles::statusBoard, s_.boardTextColour);
    }

    void operator()(const step::ChimeOnce&)
    {
        // The flag is set even when the chime is switched off, so switching it on later in the
        // same cue does not sound it late.
        if (s_.chimePlayed == 0) {
            extras::PlayDepartureChime(form_);
            s_.chimePlayed = 1;
        }
    }

    void operator()(const step::RandomLine& st)
    {
        // One draw per cue: drawing again at the next tick could swap the caption. With threshold
        // 0.3, a draw of 0.3 or less picks the first text.
        if (s_.randomCueDone == 0) {
            const float r = form_.random();
            board_.setCaption(roles::statusBoard, steps_.text(st.threshold >= r ? st.text : st.otherText));
            s_.randomCueDone = 1;
        }
    }

    void operator()(const step::RainRoll& st)
    {
        // A nonzero weatherState means the roll is settled. With a dryValue of 0, a dry result
        // would be rolled again at the next tick.
        if (s_.weatherState != 0)
            return;
        if (form_.random() > kRainThreshold) {
            board_.setCaption(roles::statusBoard, "雨になりました");
            s_.weatherState = st.rainValue;
        } else {
            board_.setCaption(roles::statusBoard, steps_.text(st.dryText));
            s_.weatherState = st.dryValue;
        }
    }

    void operator()(const step::RainEnd& st)
    {
        if (s_.weatherState == st.rainValue) {
            // weatherState keeps rainValue here; clearing it would make the next tick show the dry
            // text instead.
            board_.setCaption(roles::statusBoard, "雨が　やみました");
        } else {
            board_.setCaption(roles::statusBoard, steps_.text(st.dryText));
            s_.weatherState = 0;
        }
    }

private:
    Form& form_;
    Board& board_;
    JourneyState& s_;
    const Train& train_;
    // Text offsets count from the start of this view's characters, so steps must be played with
    // the list they belong to.
    StepsView steps_;
};
}  // namespace

void playSteps(Form& form, const Train& train, StepsView steps)
{
    StepPlayer player(form, train, steps);
    for (const Step& step : steps.list)
        std::visit(player, step);
}

}  // namespace orvenna::journey
