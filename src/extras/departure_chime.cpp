/*
 * Keeps the chime switch in the journey state's chimeOff, where zero means that it sounds. Each
 * click handler sets the switch and both menu items' visibility together, so that they agree.
 */
#include "extras/departure_chime.h"

#include "board/form.h"

namespace orvenna::extras {

void PlayDepartureChime(Form& form)
{
    if (form.state().chimeOff != 0)
        return;
    form.playSound("start.wav");
}

namespace {
// The menu offers only the command that would change the setting.
void mnsign_Click(Form& form)
{
    form.state().chimeOff = 0;
    form.board().setVisible(MenuId::mnsign, false);
    form.board().setVisible(MenuId::mnnosign, true);
}

void mnnosign_Click(Form& form)
{
    form.state().chimeOff = 1;
    form.board().setVisible(MenuId::mnsign, true);
    form.board().setVisible(MenuId::mnnosign, false);
}
}  // namespace

// Gives the command whose handler sets this state, which is the hidden one.
MenuId chimeCommandInForce(const JourneyState& state)
{
    return state.chimeOff == 0 ? MenuId::mnsign : MenuId::mnnosign;
}

void registerChimeHandlers(Handlers& handlers)
{
    handlers.add(onClick(MenuId::mnsign), mnsign_Click);
    handlers.add(onClick(MenuId::mnnosign), mnnosign_Click);
}

}  // namespace orvenna::extras
