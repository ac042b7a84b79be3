#pragma once

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include "board/board.h"

namespace orvenna::desktop {

// Twips to logical pixels, rounded to the nearest pixel.
int toPixels(float twips);

// Where a label lies on the board in logical pixels. An auto-size label grows to
// hold its caption in `font` when the caption is larger than its design size.
QRect labelRect(const LabelDesign& design, const LabelState& state, const QFont& font);

// The pixels a line may touch.
QRect lineRect(const LineDesign& design);

// Paints a visible label: background, border, then the caption wrapped inside it.
void paintLabel(QPainter& painter, const LabelDesign& design, const LabelState& state, const QFont& font,
                const QPalette& palette);

void paintLine(QPainter& painter, const LineDesign& design, const QPalette& palette);

}  // namespace orvenna::desktop
