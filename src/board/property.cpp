#include "board/property.h"

#include <array>

#include "board/catalogue.h"

namespace orvenna {

std::string_view controlName(ControlRef control)
{
    switch (control.kind) {
    case ControlKind::Form: return "Form1";
    case ControlKind::Label: return labelDesigns()[control.index].name;
    case ControlKind::Line: return lineDesigns()[control.index].name;
    case ControlKind::Button: return buttonDesigns()[control.index].name;
    case ControlKind::Menu: return menuDesigns()[control.index].name;
    case ControlKind::Timer: return timerDesigns()[control.index].name;
    }
    return {};
}

std::string_view propertyName(Property property)
{
    // Must keep the order of the Property enumerators, whose values are the indexes: Left is 4. A
    // value past the end makes at() throw.
    static constexpr std::array<std::string_view, 8> kNames = {
        "Caption", "Visible", "BackColor", "ForeColor", "Left", "Top", "Width", "Enabled"};
    return kNames.at(static_cast<std::size_t>(property));
}

}  // namespace orvenna
