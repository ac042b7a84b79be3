#include "extras/colour_settings.h"

#include <array>
#include <optional>
#include <string_view>

#include "board/form.h"

namespace orvenna::extras {

void ColourPicker(Form& form)
{
    // The same palette at every call: custom colours defined in the dialog are not kept.
    if (std::optional<Colour> chosen = form.chooseColour(kCustomColours))
        form.state().pickedColour = *chosen;
}

namespace {
using enum LabelId;

// One colour command: the property it edits on one label, applied there and
// possibly to a companion label, and remembered where the cues look for it.
struct ColourCommand {
    MenuId command;
    Property property;  // ForeColor or BackColor
    LabelId edited;
    std::optional<LabelId> companion;
    Colour JourneyState::*remembered;  // nullptr: the cues never restore it
};

constexpr std::array kColourCommands = {
    ColourCommand{MenuId::hyojimnu, Property::ForeColor, Label20, Label21, nullptr},
    ColourCommand{MenuId::hyohaimnu, Property::BackColor, Label20, Label21, nullptr},
    ColourCommand{MenuId::jokyomojimnu, Property::ForeColor, Label6, std::nullopt,
                  &JourneyState::boardTextColour},
    ColourCommand{MenuId::jokyomnu, Property::BackColor, Label6, std::nullopt,
                  &JourneyState::boardBackColour},
    ColourCommand{MenuId::senromnu, Property::BackColor, Label22, Label125, nullptr},
    ColourCommand{MenuId::bodymnu, Property::BackColor, Label37, std::nullopt, nullptr},
    ColourCommand{MenuId::body2mnu, Property::BackColor, Label103, std::nullopt, nullptr},
};

Colour colourOf(const Board& board, LabelId label, Property property)
{
    const LabelState& l = board.label(label);
    return property == Property::ForeColor ? l.foreColor : l.backColor;
}

void setColour(Board& board, LabelId label, Property property, Colour colour)
{
    if (property == Property::ForeColor)
        board.setForeColor(label, colour);
    else
        board.setBackColor(label, colour);
}

// The board may have moved on while the dialog was open; the colour goes onto
// it as it is now. A cancel writes back the colour read before the dialog.
void runColourCommand(Form& form, const ColourCommand& command)
{
    JourneyState& state = form.state();
    state.pickedColour = colourOf(form.board(), command.edited, command.property);
    ColourPicker(form);
    if (command.remembered != nullptr)
        state.*command.remembered = state.pickedColour;
    setColour(form.board(), command.edited, command.property, state.pickedColour);
    if (command.companion)
        setColour(form.board(), *command.companion, command.property, state.pickedColour);
}
}  // namespace

void registerColourSettingHandlers(Handlers& handlers)
{
    handlers.addRows(kColourCommands, [](const ColourCommand& row) { return onClick(row.command); },
                     runColourCommand);
}

}  // namespace orvenna::extras
