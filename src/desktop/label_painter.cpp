#include "desktop/label_painter.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>
#include <qdrawutil.h>

#include "desktop/fonts.h"
#include "desktop/qt_colour.h"
#include "desktop/qt_text.h"

namespace orvenna::desktop {

namespace {

QRect twipsRect(float left, float top, float width, float height)
{
    const int x = toPixels(left);
    const int y = toPixels(top);
    return QRect(x, y, toPixels(left + width) - x, toPixels(top + height) - y);
}

bool looksSame(const LabelState& a, const LabelState& b)
{
    return a.visible == b.visible && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.backColor == b.backColor && a.foreColor == b.foreColor && a.caption == b.caption;
}

// One line from the top left, as QPainter::drawText lays out a single line.
void layOutOneLine(QTextLayout& layout)
{
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

}  // namespace

void layOutWrapped(QTextLayout& layout, int width, Qt::Alignment alignment, int pitch)
{
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += pitch;
    }
    layout.endLayout();
}

int toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

QRect lineRect(const LineDesign& design)
{
    const QPoint a(toPixels(static_cast<float>(design.x1)), toPixels(static_cast<float>(design.y1)));
    const QPoint b(toPixels(static_cast<float>(design.x2)), toPixels(static_cast<float>(design.y2)));
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-1, -1, 1, 1);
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

LabelPainter::LabelPainter(const LabelDesign& design, const QFont& font, const QPaintDevice* device)
    : design_(&design), font_(font), device_(device), shown_{}
{
}

bool LabelPainter::follow(const LabelState& state)
{
    if (looksSame(state, shown_))
        return false;
    if (state.caption != shown_.caption)
        captionStale_ = true;
    shown_ = state;
    if (shown_.visible)
        place();
    return true;
}

void LabelPainter::place()
{
    if (captionStale_ && design_->autoSize) {
        const QFontMetrics metrics(font_);
        captionSize_ = QSize(metrics.horizontalAdvance(toQString(shown_.caption)), metrics.height());
    }
    rect_ = twipsRect(shown_.left, shown_.top, shown_.width, static_cast<float>(design_->height));
    if (design_->autoSize && !shown_.caption.empty())
        rect_.setSize(rect_.size().expandedTo(captionSize_));
    inside_ = design_->border == Border::None ? rect_ : rect_.adjusted(1, 1, -1, -1);
    if (captionStale_ || (!design_->autoSize && inside_.width() != laidOutWidth_))
        layOutCaption();
    captionStale_ = false;
}

void LabelPainter::showSideways(const QString& text)
{
    sideways_ = text;
    captionStale_ = true;
}

void LabelPainter::layOutCaption()
{
    caption_.clear();
    if (shown_.caption.empty() && !sideways_)
        return;
    QTextLayout layout(sideways_ ? *sideways_ : toQString(shown_.caption), font_, device_);
    layout.setCacheEnabled(true);  // shape once, for the glyph runs too
    if (design_->autoSize || sideways_) {
        layOutOneLine(layout);
    } else {
        const Qt::Alignment alignment = design_->alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        layOutWrapped(layout, inside_.width(), alignment, linePitch(font_));
        laidOutWidth_ = inside_.width();
    }
    caption_ = layout.glyphRuns();
}

void LabelPainter::paint(QPainter& painter, const QPalette& palette) const
{
    const QColor fore = toQColor(shown_.foreColor, palette);
    painter.save();
    painter.setClipRect(rect_);
    if (design_->backStyle == BackStyle::Opaque)
        painter.fillRect(rect_, toQColor(shown_.backColor, palette));

    switch (design_->border) {
    case Border::None:
        break;
    case Border::Flat:
        painter.setPen(QPen(fore, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect_.adjusted(0, 0, -1, -1));
        break;
    case Border::ThreeD:
        qDrawShadePanel(&painter, rect_, palette, true, 1);
        break;
    }

    if (!caption_.isEmpty()) {
        painter.setPen(fore);
        // A single line is cut off at the border, as QPainter::drawText does.
        if (design_->autoSize)
            painter.setClipRect(inside_, Qt::IntersectClip);
        if (sideways_) {
            // Turned about the inside's top left, then centred across the label.
            const int thickness = QFontMetrics(font_).height();
            painter.translate(inside_.left() + (inside_.width() + thickness) / 2, inside_.top());
            painter.rotate(90);
            for (const QGlyphRun& run : caption_)
                painter.drawGlyphRun(QPointF(0, 0), run);
        } else {
            for (const QGlyphRun& run : caption_)
                painter.drawGlyphRun(inside_.topLeft(), run);
        }
    }
    painter.restore();
}

}  // namespace orvenna::desktop
