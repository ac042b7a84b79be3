#include "board/lifecycle.h"

#include "board/form.h"

namespace orvenna {

namespace {

void offerBothChimeCommands(Form& form)
{
    form.board().setVisible(MenuId::mnsign, true);
    form.board().setVisible(MenuId::mnnosign, true);
}

void clearJourneyFields(JourneyState& s)
{
    s.nowMinute = 0;
    s.braking = 0;
    s.accelerating = 0;
    s.speedKmh = 0;
    s.stopSeconds = 0;
    s.markerPos = 0;
    s.chimeOff = 0;
    s.weatherState = 0;
    s.scrollStep = {};
    s.chimePlayed = 0;
    s.randomCueDone = 0;
}

void Form_Load(Form& form)
{
    offerBothChimeCommands(form);
    JourneyState& s = form.state();
    clearJourneyFields(s);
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
    clearJourneyFields(form.state());
}

void registerLifecycleHandlers(Handlers& handlers)
{
    handlers.add(onLoad(), Form_Load);
    handlers.add(onClick(ButtonId::Command1), Command1_Click);
    handlers.add(onClick(MenuId::mnuEnd), mnuEnd_Click);
}

}  // namespace orvenna
