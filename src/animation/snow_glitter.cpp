#include "animation/snow_glitter.h"

#include <array>

#include "board/form.h"

namespace orvenna::animation {

namespace {
using enum LabelId;

constexpr std::array kSnowMarks = {Label49, Label50, Label54, Label129, Label130, Label131};

void showPair(Board& board, LabelId grey, LabelId white, bool visible)
{
    board.setVisible(grey, visible);
    board.setVisible(white, visible);
}
}  // namespace

void Timer5_Timer(Form& form)
{
    Board& board = form.board();
    showPair(board, Label49, Label129, form.random() <= 0.7f);
    showPair(board, Label50, Label131, form.random() <= 0.6f);
    showPair(board, Label54, Label130, form.random() > 0.3f);
}

void Timer7_Timer(Form& form)
{
    Board& board = form.board();
    if (form.random() <= 0.3f) {
        board.setEnabled(TimerId::Timer5, false);
        for (LabelId mark : kSnowMarks)
            board.setVisible(mark, false);
    } else {
        board.setEnabled(TimerId::Timer5, true);
    }
}

void registerSnowGlitterHandlers(Handlers& handlers)
{
    handlers.add(onTimer(TimerId::Timer5), Timer5_Timer);
    handlers.add(onTimer(TimerId::Timer7), Timer7_Timer);
}

}  // namespace orvenna::animation
