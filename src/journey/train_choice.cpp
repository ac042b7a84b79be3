/*
 * Lets the user pick a train from the pop-up menu and starts its journey. Command2 opens the menu,
 * and each train's own command leads to chooseTrain, which stops what an earlier choice left
 * running before it compares the clock with the train's limit. At most one journey timer is on
 * afterwards, and none when the train has ended for the day.
 */
#include "journey/train_choice.h"

#include "board/control_roles.h"
#include "board/form.h"
#include "board/lifecycle.h"
#include "journey/clock_reading.h"
#include "journey/trains.h"

namespace orvenna::journey {

namespace {
using namespace roles;
using enum TimerId;

void blackenTermini(Form& form)
{
    form.board().setForeColor(shinOsaka, colours::black);
    form.board().setForeColor(tokyo, colours::black);
}

void Command2_Click(Form& form)
{
    blackenTermini(form);
    form.popUpMenu(MenuId::mnusen);
}

void mnusen_Click(Form& form) { blackenTermini(form); }

void mnCancel_Click(Form&) {}

void setJourneyTimers(Form& form, const Train* running)
{
    // Rows are compared by address, so running must point into the trains() table: a copy would
    // switch every journey timer off, as nullptr does.
    for (const Train& t : trains())
        form.board().setEnabled(t.journeyTimer, &t == running);
}

void chooseTrain(Form& form, const Train& chosen)
{
    Board& board = form.board();
    resetJourney(form);
    for (const Train& t : trains())
        board.setEnabled(t.stopTimer, false);
    // Both scrollers stop here, since the code below turns on Timer9 alone.
    board.setEnabled(Timer9, false);
    board.setEnabled(Timer10, false);
    board.setBackColor(windowView, colours::paleSkyBlue);
    readClock(form);
    // The limit itself is excluded: for the 405, with 683, a nowMinute of 682 still starts the
    // journey and 683 shows the ended message.
    if (form.state().nowMinute < chosen.availableBelow) {
        // The eastbound scroller starts with the first acceleration instead.
        if (chosen.scrollerTimer == Timer9)
            board.setEnabled(Timer9, true);
        board.setVisible(trainMarker, true);
        for (LabelId star : mapleStars)
            board.setVisible(star, true);
        setJourneyTimers(form, &chosen);
        board.setCaption(trainName, chosen.name);
        board.setCaption(trainTimes, chosen.times);
    } else {
        board.setCaption(trainName, chosen.name);
        board.setCaption(statusBoard, chosen.endedMessage);
        setJourneyTimers(form, nullptr);
    }
}
}  // namespace

void registerTrainChoiceHandlers(Handlers& handlers)
{
    handlers.add(onClick(ButtonId::Command2), Command2_Click);
    handlers.add(onClick(MenuId::mnusen), mnusen_Click);
    handlers.add(onClick(MenuId::mnCancel), mnCancel_Click);
    handlers.addRows(trains(), [](const Train& t) { return onClick(t.command); }, chooseTrain);
}

}  // namespace orvenna::journey
