#pragma once

#include <QFont>

#include "board/catalogue.h"

namespace orvenna::desktop {

// The window's default font: a Japanese Gothic of 12 pixels (9 points at 96 dpi),
// sized in pixels so that the board's layout holds at every scale factor.
QFont defaultFont();

// The font a label draws its caption in: its own when the design names one,
// else the default.
QFont labelFont(const LabelDesign& label);

}  // namespace orvenna::desktop
