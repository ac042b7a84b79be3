#include "journey/train_choice.h"

#include <array>

#include "board/form.h"
#include "board/lifecycle.h"
#include "journey/clock_reading.h"
#include "journey/trains.h"

namespace orvenna::journey {

namespace {
using enum LabelId;
using enum TimerId;

constexpr std::array kMapleStars = {Label63, Label64, Label65, Label126, Label127, Label128};

void blackenTermini(Form& form)
{
    form.board().setForeColor(Label19, colours::black);
    form.board().setForeColor(Label1, colours::black);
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
    for (const Train& t : trains())
        form.board().setEnabled(t.journeyTimer, &t == running);
}

void chooseTrain(Form& form, const Train& chosen)
{
    Board& board = form.board();
    resetJourney(form);
    for (const Train& t : trains())
        board.setEnabled(t.stopTimer, false);
    board.setEnabled(Timer9, false);
    board.setEnabled(Timer10, false);
    board.setBackColor(Label74, colours::paleSkyBlue);
    readClock(form);
    if (form.state().nowMinute < chosen.availableBelow) {
        // The eastbound scroller starts with the first acceleration instead.
        if (chosen.scrollerTimer == Timer9)
            board.setEnabled(Timer9, true);
        board.setVisible(Label37, true);
        for (LabelId star : kMapleStars)
            board.setVisible(star, true);
        setJourneyTimers(form, &chosen);
        board.setCaption(Label20, chosen.name);
        board.setCaption(Label21, chosen.times);
    } else {
        board.setCaption(Label20, chosen.name);
        board.setCaption(Label6, chosen.endedMessage);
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
