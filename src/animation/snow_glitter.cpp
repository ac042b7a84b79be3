#include "animation/snow_glitter.h"

#include "board/control_roles.h"
#include "board/form.h"

namespace orvenna::animation {

namespace {
using namespace roles;

void showPair(Board& board, LabelId grey, LabelId white, bool visible)
{
    board.setVisible(grey, visible);
    board.setVisible(white, visible);
}
}  // namespace

void Timer5_Timer(Form& form)
{
    Board& board = form.board();
    showPair(board, greySnowMarks[0], whiteSnowMarks[0], form.random() <= 0.7f);
    showPair(board, greySnowMarks[1], whiteSnowMarks[2], form.random() <= 0.6f);
    showPair(board, greySnowMarks[2], whiteSnowMarks[1], form.random() > 0.3f);
}

void Timer7_Timer(Form& form)
{
    Board& board = form.board();
    if (form.random() <= 0.3f) {
        board.setEnabled(TimerId::Timer5, false);
        for (LabelId mark : greySnowMarks)
            board.setVisible(mark, false);
        for (LabelId mark : whiteSnowMarks)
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
