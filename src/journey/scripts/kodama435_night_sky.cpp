#include "board/control_roles.h"
#include "board/form.h"
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using namespace roles;

namespace {
constexpr std::int16_t kStarALimit = 5;
constexpr std::int16_t kStarBLimit = 7;

// A star is lit while its count is below the limit; at the limit it goes dark
// for this tick and its count starts again.
void twinkle(Board& board, LabelId star, std::int16_t& count, std::int16_t limit)
{
    if (count < limit) {
        board.setVisible(star, true);
    } else {
        board.setVisible(star, false);
        count = 0;
    }
}
}  // namespace

void kodama435NightSky(Form& form)
{
    JourneyState& state = form.state();
    Board& board = form.board();
    for (LabelId maple : mapleStars)
        board.setVisible(maple, false);
    if (state.nightSkyPaused != 0)
        return;
    board.setVisible(nightSky, true);
    if (form.random() > 0.8f)
        state.starTwinkleCountA = add16(state.starTwinkleCountA, 1);
    if (form.random() < 0.3f)
        state.starTwinkleCountB = add16(state.starTwinkleCountB, 1);
    twinkle(board, nightStarA, state.starTwinkleCountA, kStarALimit);
    twinkle(board, nightStarB, state.starTwinkleCountB, kStarBLimit);
}

}  // namespace orvenna::journey
