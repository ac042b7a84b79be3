#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>

#include <optional>

#include "board/board.h"
#include "desktop/caption_glyphs.h"
#include "desktop/caption_picture.h"
#include "geometry/pixel_geometry.h"

class QTextLayout;

namespace orvenna::desktop {

// Lays a caption out as one line from the top left, as QPainter::drawText lays out a single line.
void layOutOneLine(QTextLayout& layout);

// Lays a caption out line by line, `pitch` apart, breaking at word boundaries
// or, where a line has none, between any two characters.
void layOutWrapped(QTextLayout& layout, int width, Qt::Alignment alignment, int pitch);

// One label as the board shows it: the state it was last given, the rectangle
// that puts it in and its caption laid out, so that a paint only draws. The
// place and the caption of a hidden label are worked out when it shows again.
class LabelPainter {
public:
    // The caption is laid out in `font` for `device`.
    LabelPainter(const LabelDesign& design, const QFont& font, const QPaintDevice* device);

    // Shows this text instead of the caption, in one line turned a quarter
    // clockwise so that it reads top to bottom: a station's name on the route map
    // where its language is not written vertically. Nothing: the caption, upright.
    void showSideways(std::optional<QString> text);

    // Takes the label's present state; returns where it looks different now,
    // in the widget's pixels, which is empty when it looks the same as before.
    QRegion follow(const LabelState& state);

    // Where the label lies in logical pixels, while it is visible. An auto-size
    // label grows to hold its caption when that is larger than its design size.
    const QRect& rect() const { return rect_; }
    // The rectangle while the label is visible, else an empty one.
    QRect shownRect() const { return shown_.visible ? rect_ : QRect(); }
    // Whether it hides everything below it in its rectangle.
    bool opaque() const { return shown_.visible && design_->backStyle == BackStyle::Opaque; }

    // Paints the visible label where it meets `dirty`: background, border,
    // then its caption. Parts that lie wholly outside `dirty` are left out, as
    // the painter's clip would discard everything they draw.
    void paint(QPainter& painter, const QPalette& palette, const QRegion& dirty) const;

private:
    void place();
    // Lays the caption out; for an auto-size label also keeps its size.
    void layOutCaption();
    void autoSizeTo(int captionWidth);

    const LabelDesign* design_;
    QFont font_;
    const QPaintDevice* device_;
    LabelState shown_;
    bool captionStale_ = true;
    PixelSize captionSize_;  // of an auto-size caption in one line
    QRect rect_;
    QRect inside_;  // within the border
    QRect cut_;     // where the caption is cut off
    QPoint sidewaysOrigin_;
    QList<QGlyphRun> caption_;  // laid out from the inside's top left
    QRect ink_;                 // where the caption may paint, from the inside's top left
    bool clipped_ = false;      // whether the caption needs cutting off at the label's edge
    int laidOutWidth_ = -1;
    std::optional<CaptionGlyphs> glyphs_;  // shaped at the second caption they compose
    bool glyphsShaped_ = false;
    bool composedBefore_ = false;  // a caption that glyphs compose was laid out before
    std::optional<QString> sideways_;
    CaptionPicture picture_;  // of caption_, copied where it gives the same pixels
};

}  // namespace orvenna::desktop
