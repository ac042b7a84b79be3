#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "board/handlers.h"
#include "board/journey_state.h"
#include "board/property.h"
#include "values/colour.h"

namespace orvenna {
class Board;
class Form;
}

namespace orvenna::extras {

// The classic sixteen-colour palette, offered as the dialog's custom colours.
inline constexpr std::array<Colour, 16> kCustomColours = {
    Colour::rgb(0x000000), Colour::rgb(0x800000), Colour::rgb(0x008000), Colour::rgb(0x808000),
    Colour::rgb(0x000080), Colour::rgb(0x800080), Colour::rgb(0x008080), Colour::rgb(0xC0C0C0),
    Colour::rgb(0x808080), Colour::rgb(0xFF0000), Colour::rgb(0x00FF00), Colour::rgb(0xFFFF00),
    Colour::rgb(0x0000FF), Colour::rgb(0xFF00FF), Colour::rgb(0x00FFFF), Colour::rgb(0xFFFFFF)};

// One colour command: the property it edits on one label, applied there and
// possibly to a companion label, remembered where the cues look for it, and
// named for the settings that keep the colour between runs.
struct ColourCommand {
    MenuId command;
    Property property;  // ForeColor or BackColor
    LabelId edited;
    std::optional<LabelId> companion;
    Colour JourneyState::*remembered;  // nullptr: the cues never restore it
    std::string_view name;
};

// The seven commands of the colour menu, in the menu's order.
inline constexpr std::array kColourCommands = {
    ColourCommand{MenuId::hyojimnu, Property::ForeColor, LabelId::Label20, LabelId::Label21, nullptr,
                  "board_text"},
    ColourCommand{MenuId::hyohaimnu, Property::BackColor, LabelId::Label20, LabelId::Label21, nullptr,
                  "board_background"},
    ColourCommand{MenuId::jokyomojimnu, Property::ForeColor, LabelId::Label6, std::nullopt,
                  &JourneyState::boardTextColour, "status_text"},
    ColourCommand{MenuId::jokyomnu, Property::BackColor, LabelId::Label6, std::nullopt,
                  &JourneyState::boardBackColour, "status_background"},
    ColourCommand{MenuId::senromnu, Property::BackColor, LabelId::Label22, LabelId::Label125, nullptr, "track"},
    ColourCommand{MenuId::bodymnu, Property::BackColor, LabelId::Label37, std::nullopt, nullptr, "hikari_body"},
    ColourCommand{MenuId::body2mnu, Property::BackColor, LabelId::Label103, std::nullopt, nullptr,
                  "nozomi_body"},
};
inline constexpr std::size_t kColourCommandCount = kColourCommands.size();

// The colour command of a menu command, if it is one.
const ColourCommand* colourCommand(MenuId command);
// The colour the command's property has on its label now.
Colour colourOf(const Board& board, const ColourCommand& command);
// Puts a colour where the command puts the one chosen, outside any handler:
// how a colour kept from an earlier run comes back.
void applyColour(Form& form, const ColourCommand& command, Colour colour);
// Every colour command's label and remembered colour back to the design's.
void restoreDesignColours(Form& form);

// Lets the user pick a colour in the colour dialog. On entry pickedColour holds
// the colour being edited; it takes the colour chosen with OK and is left as it
// was when the dialog is cancelled or fails.
void ColourPicker(Form& form);

// The seven commands of the colour menu, hyojimnu_Click to body2mnu_Click.
void registerColourSettingHandlers(Handlers& handlers);

}  // namespace orvenna::extras
