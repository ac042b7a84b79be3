#pragma once

#include <array>

#include "board/handlers.h"
#include "values/colour.h"

namespace orvenna {
class Form;
}

namespace orvenna::extras {

// The classic sixteen-colour palette, offered as the dialog's custom colours.
inline constexpr std::array<Colour, 16> kCustomColours = {
    Colour::rgb(0x000000), Colour::rgb(0x800000), Colour::rgb(0x008000), Colour::rgb(0x808000),
    Colour::rgb(0x000080), Colour::rgb(0x800080), Colour::rgb(0x008080), Colour::rgb(0xC0C0C0),
    Colour::rgb(0x808080), Colour::rgb(0xFF0000), Colour::rgb(0x00FF00), Colour::rgb(0xFFFF00),
    Colour::rgb(0x0000FF), Colour::rgb(0xFF00FF), Colour::rgb(0x00FFFF), Colour::rgb(0xFFFFFF)};

// Lets the user pick a colour in the colour dialog. On entry pickedColour holds
// the colour being edited; it takes the colour chosen with OK and is left as it
// was when the dialog is cancelled or fails.
void ColourPicker(Form& form);

// The seven commands of the colour menu, hyojimnu_Click to body2mnu_Click.
void registerColourSettingHandlers(Handlers& handlers);

}  // namespace orvenna::extras
