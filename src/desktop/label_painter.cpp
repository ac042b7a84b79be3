#include "desktop/label_painter.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>
#include <qdrawutil.h>

#include "desktop/fonts.h"
#include "desktop/qt_colour.h"

namespace orvenna::desktop {

namespace {

QRect twipsRect(float left, float top, float width, float height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

// Lays the caption out line by line, one em apart, breaking at word boundaries
// or, where a line has none, between any two characters.
void drawWrappedCaption(QPainter& painter, const QString& caption, const QFont& font, const QRect& area,
                        Qt::Alignment alignment)
{
    QTextLayout layout(caption, font, painter.device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int pitch = linePitch(font);
    int y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += pitch;
    }
    layout.endLayout();
    layout.draw(&painter, area.topLeft());
}

}  // namespace

int toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

QRect labelRect(const LabelDesign& design, const LabelState& state, const QFont& font)
{
    QRect rect = twipsRect(state.left, state.top, state.width, static_cast<float>(design.height));
    if (design.autoSize && !state.caption.empty()) {
        const QFontMetrics metrics(font);
        const QSize caption(metrics.horizontalAdvance(QString::fromStdString(state.caption)), metrics.height());
        rect.setSize(rect.size().expandedTo(caption));
    }
    return rect;
}

QRect lineRect(const LineDesign& design)
{
    const QPoint a(toPixels(static_cast<float>(design.x1)), toPixels(static_cast<float>(design.y1)));
    const QPoint b(toPixels(static_cast<float>(design.x2)), toPixels(static_cast<float>(design.y2)));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-1, -1, 1, 1);
}

void paintLabel(QPainter& painter, const LabelDesign& design, const LabelState& state, const QFont& font,
                const QPalette& palette)
{
    const QRect rect = labelRect(design, state, font);
    const QColor fore = toQColor(state.foreColor, palette);
    painter.save();
    painter.setClipRect(rect);
    if (design.backStyle == BackStyle::Opaque)
        painter.fillRect(rect, toQColor(state.backColor, palette));

    QRect inside = rect;
    switch (design.border) {
    case Border::None:
        break;
    case Border::Flat:
        painter.setPen(QPen(fore, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        inside = rect.adjusted(1, 1, -1, -1);
        break;
    case Border::ThreeD:
        qDrawShadePanel(&painter, rect, palette, true, 1);
        inside = rect.adjusted(1, 1, -1, -1);
        break;
    }

    if (!state.caption.empty()) {
        painter.setPen(fore);
        const QString caption = QString::fromStdString(state.caption);
        if (design.autoSize) {
            painter.setFont(font);
            painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
        } else {
            const Qt::Alignment alignment =
                design.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
            drawWrappedCaption(painter, caption, font, inside, alignment);
        }
    }
    painter.restore();
}

void paintLine(QPainter& painter, const LineDesign& design, const QPalette& palette)
{
    QPen pen(toQColor(design.color, palette));
    pen.setCosmetic(true);
    pen.setWidth(1);
    pen.setStyle(design.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(QPoint(toPixels(static_cast<float>(design.x1)), toPixels(static_cast<float>(design.y1))),
                     QPoint(toPixels(static_cast<float>(design.x2)), toPixels(static_cast<float>(design.y2))));
    painter.restore();
}

}  // namespace orvenna::desktop
