#pragma once

#include <string_view>

#include "values/control_ids.h"

namespace orvenna {

// What a push button is called and what it does, for its tooltip and for
// screen readers. A button with a caption is called by its caption.
struct ButtonHelp {
    std::string_view name;     // empty: the caption
    std::string_view tooltip;  // empty: none
};

const ButtonHelp& buttonHelp(ButtonId id);

}  // namespace orvenna
