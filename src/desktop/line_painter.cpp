/*
 * Draws one board line, from a kept picture where a copy gives the same pixels, else straight onto
 * the painter. Ends and bounds are worked out once, in the constructor; draw() strokes the line
 * for both ways.
 */
#include "desktop/line_painter.h"

#include "desktop/qt_colour.h"
#include "desktop/qt_geometry.h"
#include "platform/hot_path.h"

namespace orvenna::desktop {

LinePainter::LinePainter(LineId line)
    : design_(&design(line)), ends_(lineEnds(line, kLogicalPixels)), rect_(toQRect(lineBounds(line, kLogicalPixels)))
{
}

void LinePainter::draw(QPainter& painter, const QColor& colour) const
{
    QPen pen(colour);
    // A cosmetic pen keeps its width under any transform of the painter.
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setStyle(design_->style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(toQPoint(ends_.from), toQPoint(ends_.to));
}

ORVENNA_HOT_PATH void LinePainter::paint(QPainter& painter, const QPalette& palette) const
{
    const QColor colour = toQColor(design_->color, palette);
    // A copy paints the same pixels only where one logical pixel is one device
    // pixel, nothing turns or scales the painter and the colour hides what lies below.
    if (painter.device()->devicePixelRatioF() != 1.0 || !painter.transform().isIdentity() || colour.alpha() != 255 ||
        painter.testRenderHint(QPainter::Antialiasing) || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1.0) {
        draw(painter, colour);
        return;
    }
    // Made at the first paint that can use it, and again when the palette gives another colour.
    if (picture_.isNull() || colour != pictureColour_) {
        picture_ = QImage(rect_.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the gaps of a dotted line must let the
        // background through.
        picture_.fill(Qt::transparent);
        QPainter onPicture(&picture_);
        // Moves the line into the picture: with rect_ starting at x = 100, an end at 130 lands in
        // column 30.
        onPicture.translate(-rect_.topLeft());
        draw(onPicture, colour);
        pictureColour_ = colour;
    }
    painter.drawImage(rect_.topLeft(), picture_);
}

}  // namespace orvenna::desktop
