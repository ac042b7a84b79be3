#include "desktop/label_painter.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>
#include <utility>

#include "desktop/qt_colour.h"
#include "desktop/qt_geometry.h"
#include "desktop/qt_text.h"
#include "geometry/board_places.h"
#include "geometry/label_box.h"
#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {

// The rectangle with its edges moved to the nearest device pixels, and a frame
// one device pixel wide (more at two and above) along them: at a fractional
// scale factor a one-pixel pen on logical pixels puts some sides between device
// pixels, where they vanish.
ORVENNA_HOT_PATH QRectF onDevicePixels(const QRect& rect, qreal ratio)
{
    const auto snap = [ratio](int logical) { return std::round(logical * ratio) / ratio; };
    return QRectF(QPointF(snap(rect.left()), snap(rect.top())), QPointF(snap(rect.right() + 1), snap(rect.bottom() + 1)));
}

ORVENNA_HOT_PATH void paintFrame(QPainter& painter, const QRectF& rect, qreal ratio, const QColor& colour)
{
    const qreal w = std::max(1.0, std::floor(ratio)) / ratio;
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), w), colour);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - w, rect.width(), w), colour);
    painter.fillRect(QRectF(rect.left(), rect.top(), w, rect.height()), colour);
    painter.fillRect(QRectF(rect.right() - w, rect.top(), w, rect.height()), colour);
}

// The same frame where one logical pixel is one device pixel.
ORVENNA_HOT_PATH void paintFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

// Where two captions laid out alike differ: the ink of the glyphs that one
// has and the other has not at the same place. Nothing when they are laid
// out differently, as runs of other fonts or glyphs at other places.
ORVENNA_HOT_PATH std::optional<QRegion> glyphsChanged(const QList<QGlyphRun>& before, const QList<QGlyphRun>& after)
{
    if (before.size() != after.size())
        return std::nullopt;
    QRegion changed;
    for (qsizetype r = 0; r < before.size(); ++r) {
        const QRawFont font = after[r].rawFont();
        const QList<QPointF> positions = after[r].positions();
        if (before[r].rawFont() != font || before[r].positions() != positions)
            return std::nullopt;
        const QList<quint32> was = before[r].glyphIndexes();
        const QList<quint32> is = after[r].glyphIndexes();
        for (qsizetype i = 0; i < is.size(); ++i)
            if (was[i] != is[i])
                changed += glyphInk(font, was[i], positions[i]) | glyphInk(font, is[i], positions[i]);
    }
    return changed;
}

// One pixel of sunken border, dark above and left, light below and right: the
// pixels qDrawShadePanel draws, filled as four strips, which costs a fraction
// of its two line drawings.
ORVENNA_HOT_PATH void paintSunkenBorder(QPainter& painter, const QRect& r, const QPalette& palette)
{
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), dark);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), dark);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height() - 1), light);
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

LabelPainter::LabelPainter(const LabelDesign& design, const QFont& font, const QPaintDevice* device)
    : design_(&design), font_(font), device_(device), shown_{}
{
}

ORVENNA_HOT_PATH QRegion LabelPainter::follow(const LabelState& state)
{
    const bool sameButCaption = looksSameButCaption(state, shown_);
    if (sameButCaption && state.caption == shown_.caption)
        return {};
    const QRect before = shownRect();
    const QPoint insideBefore = inside_.topLeft();
    const QList<QGlyphRun> captionBefore = caption_;
    if (state.caption != shown_.caption)
        captionStale_ = true;
    shown_ = state;
    if (shown_.visible)
        place();
    // A new caption in the same place, such as the clock's next second, shows
    // only where its glyphs differ.
    if (sameButCaption && shown_.visible && !sideways_ && rect_ == before && inside_.topLeft() == insideBefore)
        if (const std::optional<QRegion> changed = glyphsChanged(captionBefore, caption_))
            return changed->translated(inside_.topLeft()) & rect_;
    return QRegion(before).united(shownRect());
}

ORVENNA_HOT_PATH void LabelPainter::place()
{
    // An auto-size caption is laid out in one unbounded line before the label
    // is placed, as its size comes from that line; any other in the width the
    // label leaves it.
    bool laidOut = false;
    if (captionStale_ && design_->autoSize) {
        layOutCaption();
        laidOut = true;
    }
    const LabelBox box = labelBox(*design_, shown_, kLogicalPixels, captionSize_);
    rect_ = toQRect(box.rect);
    inside_ = toQRect(box.inside);
    cut_ = toQRect(box.captionClip);
    if (sideways_)
        sidewaysOrigin_ = toQPoint(sidewaysOrigin(*design_, box.inside, QFontMetrics(font_).height(), kLogicalPixels));
    if (!design_->autoSize && (captionStale_ || inside_.width() != laidOutWidth_)) {
        layOutCaption();
        laidOut = true;
    }
    if (laidOut) {
        picture_.show(caption_);
        ink_ = sideways_ ? QRect() : picture_.ink();  // turned: always cut off at the label's edge
    }
    captionStale_ = false;
    clipped_ = !caption_.isEmpty() && !cut_.contains(ink_.translated(inside_.topLeft()));
}

void LabelPainter::showSideways(std::optional<QString> text)
{
    sideways_ = std::move(text);
    captionStale_ = true;
    if (shown_.visible)
        place();
}

void LabelPainter::layOutCaption()
{
    caption_.clear();
    const QString text = toQString(shown_.caption);
    if (sideways_) {
        QTextLayout layout(*sideways_, font_, device_);
        layout.setCacheEnabled(true);
        layOutOneLine(layout);
        caption_ = layout.glyphRuns();
        if (design_->autoSize)
            autoSizeTo(QFontMetrics(font_).horizontalAdvance(text));
        return;
    }
    if (text.isEmpty()) {
        if (design_->autoSize)
            autoSizeTo(0);
        return;
    }
    const Qt::Alignment alignment = design_->alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    const int width = design_->autoSize ? -1 : inside_.width();
    if (!design_->autoSize)
        laidOutWidth_ = width;
    // Composed from the second caption on: a caption shown once, as a scale's
    // figures, costs less to lay out than the glyphs it would be composed from.
    if (CaptionGlyphs::composes(text) && std::exchange(composedBefore_, true)) {
        if (!glyphsShaped_) {
            glyphs_ = CaptionGlyphs::shape(font_, device_);
            glyphsShaped_ = true;
        }
        if (glyphs_) {
            if (std::optional<QGlyphRun> run = glyphs_->run(text, width, design_->autoSize ? Qt::AlignLeft : alignment)) {
                caption_.append(*run);
                if (design_->autoSize)
                    autoSizeTo(qRound(run->boundingRect().width()));
                return;
            }
        }
    }
    QTextLayout layout(text, font_, device_);
    layout.setCacheEnabled(true);  // shape once, for the glyph runs too
    if (design_->autoSize) {
        layOutOneLine(layout);
        // The line's advance, rounded, is the text's width as QFontMetrics gives it.
        autoSizeTo(qRound(layout.lineAt(0).horizontalAdvance()));
    } else {
        layOutWrapped(layout, width, alignment, linePitch(*design_, kLogicalPixels));
    }
    caption_ = layout.glyphRuns();
}

void LabelPainter::autoSizeTo(int captionWidth)
{
    captionSize_ = PixelSize{captionWidth, QFontMetrics(font_).height()};
}

ORVENNA_HOT_PATH void LabelPainter::paint(QPainter& painter, const QPalette& palette, const QRegion& dirty) const
{
    // A caption that the region misses draws nothing: in the narration box and
    // the station names, only a row of the border is often repainted.
    const QRect ink = ink_.translated(inside_.topLeft());
    const bool captionShows = !caption_.isEmpty() && (sideways_ || dirty.intersects(ink));
    const QColor fore = toQColor(shown_.foreColor, palette);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // With one device pixel to a logical one, the integer rectangles fill the
    // same pixels at a third of the cost of the snapped ones.
    const bool whole = ratio == 1.0;
    const QRectF onDevice = whole ? QRectF() : onDevicePixels(rect_, ratio);
    if (design_->backStyle == BackStyle::Opaque) {
        const QColor back = toQColor(shown_.backColor, palette);
        if (whole)
            painter.fillRect(rect_, back);
        else
            painter.fillRect(onDevice, back);
    }

    switch (design_->border) {
    case Border::None:
        break;
    case Border::Flat:
        if (whole)
            paintFrame(painter, rect_, fore);
        else
            paintFrame(painter, onDevice, ratio, fore);
        break;
    case Border::ThreeD:
        paintSunkenBorder(painter, rect_, palette);
        break;
    }

    if (!captionShows)
        return;
    if (sideways_) {
        painter.save();
        painter.setClipRect(cut_, Qt::IntersectClip);
        painter.setPen(fore);
        painter.translate(sidewaysOrigin_);
        painter.rotate(90);
        for (const QGlyphRun& run : caption_)
            painter.drawGlyphRun(QPointF(0, 0), run);
        painter.restore();
        return;
    }
    // Everything else lies inside the label, so only a caption that reaches
    // the edge is cut off.
    picture_.paint(painter, inside_.topLeft(), fore, clipped_ ? &cut_ : nullptr, dirty.boundingRect());
}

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

}  // namespace orvenna::desktop
