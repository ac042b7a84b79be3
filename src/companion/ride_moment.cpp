/*
 * Joins the narration log's chosen train and ride count with the form's timers, local time and
 * chime state into one value, without changing either source.
 */
#include "companion/ride_moment.h"

#include "companion/ride_position.h"

namespace orvenna::companion {

std::optional<RideMoment> rideMoment(const Form& form, const NarrationLog& log)
{
    if (!log.chosen())
        return std::nullopt;
    const journey::Train& t = journey::train(*log.chosen());
    const Board& board = form.board();
    return RideMoment{t.id, log.ridesBegun(), board.enabled(t.journeyTimer) || board.enabled(t.stopTimer),
                      secondOfDay(form.localTime()), form.state().chimeOff == 0};
}

}  // namespace orvenna::companion
