#pragma once

#include <QColor>
#include <QPalette>

#include "values/colour.h"

namespace orvenna::desktop {

// A board colour as Qt draws it: fixed values are 0xBBGGRR, system colours come
// from the palette's matching role.
QColor toQColor(Colour colour, const QPalette& palette);

// A colour picked in a Qt dialog as a fixed board colour.
Colour fromQColor(const QColor& colour);

}  // namespace orvenna::desktop
