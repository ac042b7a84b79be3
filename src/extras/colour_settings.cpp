#include "extras/colour_settings.h"

#include <algorithm>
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

Colour colourOf(const Board& board, LabelId label, Property property)
{
    const LabelState& l = board.label(label);
    return property == Property::ForeColor ? l.foreColor : l.backColor;
}

Colour designColour(const ColourCommand& command)
{
    const LabelDesign& d = design(command.edited);
    return command.property == Property::ForeColor ? d.foreColor : d.backColor;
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
    state.pickedColour = colourOf(form.board(), command);
    ColourPicker(form);
    applyColour(form, command, state.pickedColour);
}
}  // namespace

const ColourCommand* colourCommand(MenuId command)
{
    const auto found = std::ranges::find(kColourCommands, command, &ColourCommand::command);
    return found == kColourCommands.end() ? nullptr : &*found;
}

Colour colourOf(const Board& board, const ColourCommand& command)
{
    return colourOf(board, command.edited, command.property);
}

void applyColour(Form& form, const ColourCommand& command, Colour colour)
{
    if (command.remembered != nullptr)
        form.state().*command.remembered = colour;
    setColour(form.board(), command.edited, command.property, colour);
    if (command.companion)
        setColour(form.board(), *command.companion, command.property, colour);
}

void restoreDesignColours(Form& form)
{
    for (const ColourCommand& command : kColourCommands)
        applyColour(form, command, designColour(command));
}

void registerColourSettingHandlers(Handlers& handlers)
{
    handlers.addRows(kColourCommands, [](const ColourCommand& row) { return onClick(row.command); },
                     runColourCommand);
}

}  // namespace orvenna::extras
