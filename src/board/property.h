#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "values/colour.h"

namespace orvenna {

enum class ControlKind : std::uint8_t { Form, Label, Line, Button, Menu, Timer };

// The properties that change at run time. Enabled is a timer's; Visible is also a
// line's and a menu command's; Caption of the form is the window title.
enum class Property : std::uint8_t { Caption, Visible, BackColor, ForeColor, Left, Top, Width, Enabled };

struct ControlRef {
    ControlKind kind;
    std::uint8_t index;
    friend bool operator==(ControlRef, ControlRef) = default;
};

struct PropertyKey {
    ControlRef control;
    Property property;
    friend bool operator==(PropertyKey, PropertyKey) = default;
};

// Left, Top and Width are single-precision twips.
using PropertyValue = std::variant<bool, float, Colour, std::string>;

struct PropertyChange {
    PropertyChange() = default;
    template <class T>
    PropertyChange(PropertyKey changed, const T& from, const T& to)
        : key(changed), before(std::in_place_type<T>, from), after(std::in_place_type<T>, to)
    {
    }

    PropertyKey key{};
    PropertyValue before;
    PropertyValue after;
};

std::string_view controlName(ControlRef control);
std::string_view propertyName(Property property);

}  // namespace orvenna
