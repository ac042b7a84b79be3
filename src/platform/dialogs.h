#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "values/colour.h"

namespace orvenna::platform {

// A modal colour dialog, opened with its custom-colour part shown and nothing
// preselected. Returns the colour chosen with OK, or nothing when cancelled or
// when the dialog could not be shown. Custom colours are not kept between calls.
class ColourDialog {
public:
    virtual ~ColourDialog() = default;
    virtual std::optional<Colour> choose(const std::array<Colour, 16>& customColours) = 0;
};

// A modal message box with the text, an OK button and no icon; returns when the
// user closes it. Timers keep running while it is open.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view text) = 0;
};

}  // namespace orvenna::platform
