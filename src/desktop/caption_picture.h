#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <vector>

namespace orvenna::desktop {

// The pixels a glyph at `position` may touch, with one more all round for anti-aliasing.
QRect glyphInk(const QRawFont& font, quint32 glyph, QPointF position);

// A caption's glyph runs, drawn once into pictures of their ink that later
// paints copy: a copy costs a fraction of drawing the glyphs and of clipping
// them. The pictures are made at the second paint of the same caption in the
// same colour, so that a caption shown once (the clock's seconds) is only
// drawn. A copy gives the pixels that drawing gives only with one device
// pixel per pixel, an untransformed raster painter and an opaque colour, and
// for a font whose glyphs the painter blends as it blends a copy, which is
// tried once for each font; the pictures are used only then. Glyphs whose ink
// overlaps go into successive pictures, each blended over the one before as
// each glyph is over the glyph before.
class CaptionPicture {
public:
    // The runs painted from now on; the pictures are made again from them.
    void show(const QList<QGlyphRun>& runs);

    // Paints the runs from `origin` in `colour` where they meet `area`, only
    // within `cut` when it is given. Glyphs and pictures that lie wholly
    // outside `area` are left out, as the painter's clip would discard them.
    void paint(QPainter& painter, QPoint origin, const QColor& colour, const QRect* cut, const QRect& area) const;

    // Every pixel the runs may touch, from the origin.
    const QRect& ink() const { return ink_; }

    // Whether the last paint was copied from pictures.
    bool copied() const { return copied_; }

private:
    struct Layer {
        QImage image;  // premultiplied, transparent where no glyph is
        QPoint at;     // from the caption's origin
    };

    // The runs' glyphs whose ink meets `area`, from the origin.
    QList<QGlyphRun> meeting(const QRect& area) const;
    bool make(const QColor& colour) const;

    QList<QGlyphRun> runs_;
    std::vector<QRect> inks_;  // of each glyph of runs_ in order, from the origin
    QRect ink_;                // all of them
    mutable std::vector<Layer> layers_;
    mutable QRect cut_;  // what of the runs the layers hold, from the origin; null: all
    mutable QColor colour_;  // of the caption painted last
    mutable bool paintedOnce_ = false;
    mutable bool uncopyable_ = false;  // these runs are always drawn
    mutable bool copied_ = false;
};

}  // namespace orvenna::desktop
