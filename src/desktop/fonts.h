#pragma once

#include <QFont>

#include "board/catalogue.h"
#include "language/language.h"

namespace orvenna::desktop {

// The window's default font: the language's Gothic of 12 pixels (9 points at
// 96 dpi), sized in pixels so that the board's layout holds at every scale factor.
QFont defaultFont(language::Language language);

// The font a label draws its caption in, in the language's Gothic: its own
// size when the design names one, else the default.
QFont labelFont(const LabelDesign& label, language::Language language);

}  // namespace orvenna::desktop
