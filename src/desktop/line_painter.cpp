/*
 * Turns a line's two ends from twips into pixels and paints it, either directly or by copying a
 * picture kept between paints. Both ways go through draw(), so the pen and the end points are the
 * same. The constructor sets rect_, which gives the kept picture its size and the place it is
 * copied to.
 */
#include "desktop/line_painter.h"

#include <algorithm>

#include "desktop/label_painter.h"
#include "desktop/qt_colour.h"
#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {
QPoint end(int xTwips, int yTwips)
{
    return QPoint(toPixels(static_cast<float>(xTwips)), toPixels(static_cast<float>(yTwips)));
}
}  // namespace

LinePainter::LinePainter(const LineDesign& design) : design_(&design)
{
    const QPoint a = end(design.x1, design.y1);
    const QPoint b = end(design.x2, design.y2);
    // The ends may come in either order, so the corners are sorted first. The extra pixel leaves
    // room around the stroke: ends at (50,20) and (10,20) give a rectangle from (9,19) to (51,21).
    rect_ = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                .adjusted(-1, -1, 1, 1);
}

void LinePainter::draw(QPainter& painter, const QColor& colour) const
{
    QPen pen(colour);
    // A cosmetic pen stays one device pixel wide however the painter is scaled.
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setStyle(design_->style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(end(design_->x1, design_->y1), end(design_->x2, design_->y2));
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
    // The colour compared is the resolved one, so a palette change that alters a system colour
    // also redraws the picture.
    if (picture_.isNull() || colour != pictureColour_) {
        picture_ = QImage(rect_.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this fill they would be copied around the
        // line.
        picture_.fill(Qt::transparent);
        QPainter onPicture(&picture_);
        // draw() works in the painter's coordinates, so rect_'s top left is moved to the picture's
        // origin.
        onPicture.translate(-rect_.topLeft());
        draw(onPicture, colour);
        pictureColour_ = colour;
    }
    painter.drawImage(rect_.topLeft(), picture_);
}

}  // namespace orvenna::desktop
