/*
 * Brings the journey back to its start, both when the form loads and whenever resetJourney is
 * called, and ends the program from a button or a menu command. Nothing here runs on an event
 * until registerLifecycleHandlers has tied the handlers to theirs.
 */
#include "board/lifecycle.h"

#include "board/form.h"

namespace orvenna {

namespace {

void offerBothChimeCommands(Form& form)
{
    form.board().setVisible(MenuId::mnsign, true);
    form.board().setVisible(MenuId::mnnosign, true);
}

void Form_Load(Form& form)
{
    offerBothChimeCommands(form);
    JourneyState& s = form.state();
    resetJourneyFields(s);
    // resetJourney leaves these three assignments out, so a value that must outlast a reset is set
    // here.
    s.boardBackColour = Colour::rgb(0xDEEFEF);
    s.boardTextColour = Colour::rgb(0x000000);
    s.nightSkyPaused = 0;
}

void Command1_Click(Form& form) { form.endProgram(); }
void mnuEnd_Click(Form& form) { form.endProgram(); }

}  // namespace

void resetJourney(Form& form)
{
    offerBothChimeCommands(form);
    resetJourneyFields(form.state());
}

void registerLifecycleHandlers(Handlers& handlers)
{
    handlers.add(onLoad(), Form_Load);
    handlers.add(onClick(ButtonId::Command1), Command1_Click);
    handlers.add(onClick(MenuId::mnuEnd), mnuEnd_Click);
}

}  // namespace orvenna
