#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include "board/catalogue.h"
#include "geometry/board_places.h"

namespace orvenna::desktop {

// One line of the board and the pixels it may touch. The line is drawn once
// into a picture of those pixels, which each later paint copies: a copy costs
// a fraction of the line drawing's set-up, and the line's pixels are either
// its own opaque colour or untouched, so the copy paints the same pixels.
class LinePainter {
public:
    explicit LinePainter(LineId line);

    const QRect& rect() const { return rect_; }

    void paint(QPainter& painter, const QPalette& palette) const;

private:
    void draw(QPainter& painter, const QColor& colour) const;

    const LineDesign* design_;
    LineEnds ends_;
    QRect rect_;
    mutable QImage picture_;  // drawn in pictureColour_ at the first paint
    mutable QColor pictureColour_;
};

}  // namespace orvenna::desktop
