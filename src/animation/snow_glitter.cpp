/*
 * Makes three pairs of snow marks glitter, with one timer governing the other. Timer5 redraws the
 * marks at random on each of its ticks, while Timer7 decides now and then whether Timer5 runs at
 * all.
 */
#include "animation/snow_glitter.h"

#include <array>

#include "board/control_roles.h"
#include "board/form.h"

namespace orvenna::animation {

namespace {
using namespace roles;

// Each draw shows or hides a grey mark and a white one, in this order.
constexpr std::array<LabelId, 6> kGlitterPairs = {greySnowMarks[0], whiteSnowMarks[0], greySnowMarks[1],
                                                  whiteSnowMarks[2], greySnowMarks[2], whiteSnowMarks[1]};
}  // namespace

void Timer5_Timer(Form& form)
{
    // Both marks of a pair share one draw, so each value stands twice in the array, matching the
    // order of kGlitterPairs.
    const bool first = form.random() <= 0.7f;
    const bool second = form.random() <= 0.6f;
    const bool third = form.random() > 0.3f;
    const std::array<bool, 6> visible = {first, first, second, second, third, third};
    form.board().setVisible(kGlitterPairs, visible);
}

void Timer7_Timer(Form& form)
{
    Board& board = form.board();
    if (form.random() <= 0.3f) {
        board.setEnabled(TimerId::Timer5, false);
        // With Timer5 stopped nothing redraws the marks, so they are hidden here; otherwise they
        // would stay as last drawn.
        for (LabelId mark : greySnowMarks)
            board.setVisible(mark, false);
        for (LabelId mark : whiteSnowMarks)
            board.setVisible(mark, false);
    } else {
        // Board::setEnabled ignores a timer that already runs, so this does not delay its next
        // tick.
        board.setEnabled(TimerId::Timer5, true);
    }
}

void registerSnowGlitterHandlers(Handlers& handlers)
{
    handlers.add(onTimer(TimerId::Timer5), Timer5_Timer);
    handlers.add(onTimer(TimerId::Timer7), Timer7_Timer);
}

}  // namespace orvenna::animation
