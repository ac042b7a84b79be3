#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include "board/catalogue.h"
#include "desktop/line_painter.h"
#include "desktop/qt_colour.h"

namespace orvenna::desktop {
namespace {

// Every line of the board, from its kept picture, shows the same pixels as
// drawn straight onto the board with a one-pixel cosmetic pen: none of its ends
// or dots falls outside its rectangle, and where a repaint cuts through it,
// the picture's dots are those the pen puts there.
TEST(LinePainter, EveryLineCopiedFromItsPictureShowsThePixelsItsPenDraws)
{
    const QPalette palette;
    for (int i = 0; i < kLineCount; ++i) {
        const LineDesign& design = lineDesigns()[i];
        const LinePainter line(static_cast<LineId>(i));
        const QRect around = line.rect().adjusted(-3, -3, 3, 3);
        for (const QRect& repainted : {around, QRect(around.center().x(), around.top(), 2, around.height()),
                                       QRect(around.left(), around.center().y(), around.width(), 1)}) {
            // Untransformed painters on pictures that reach the line, as on the board.
            const QSize size(around.right() + 1, around.bottom() + 1);
            QImage drawn(size, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            {
                QPainter painter(&drawn);
                painter.setClipRect(repainted);
                QPen pen(toQColor(design.color, palette));
                pen.setCosmetic(true);
                pen.setWidth(1);
                pen.setStyle(design.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
                painter.setPen(pen);
                painter.drawLine(QPoint(qRound(design.x1 / 15.0), qRound(design.y1 / 15.0)),
                                 QPoint(qRound(design.x2 / 15.0), qRound(design.y2 / 15.0)));
            }
            QImage copied(size, QImage::Format_RGB32);
            copied.fill(Qt::white);
            {
                QPainter painter(&copied);
                painter.setClipRect(repainted);
                line.paint(painter, palette);
            }
            EXPECT_EQ(copied, drawn) << design.name;
        }
    }
}

}  // namespace
}  // namespace orvenna::desktop
