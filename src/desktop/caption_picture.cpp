#include "desktop/caption_picture.h"

#include <QPaintEngine>
#include <algorithm>
#include <utility>

namespace orvenna::desktop {

namespace {

// A caption whose glyphs would need more pictures than this is drawn: each
// copy costs about as much as a glyph drawn.
constexpr std::size_t kMostLayers = 4;

void draw(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin, const QColor& colour)
{
    painter.setPen(colour);
    for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(origin, run);
}

bool copyable(const QPainter& painter, const QColor& colour)
{
    const QPaintEngine* engine = painter.paintEngine();
    return colour.alpha() == 255 && engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.device()->devicePixelRatioF() == 1.0 && painter.transform().isIdentity() &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
           painter.renderHints() == QPainter::TextAntialiasing;
}

// `runs` drawn from `origin` into a transparent picture of `area`.
QImage picture(const QRect& area, const QList<QGlyphRun>& runs, QPointF origin, const QColor& colour)
{
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, runs, origin - QPointF(area.topLeft()), colour);
    return image;
}

// Whether the painter blends this font's glyphs onto opaque pixels as it
// blends a picture of them: not where it corrects their gamma or draws them
// for the screen's sub-pixels. Tried with the run's first glyph, over black
// and over white, once for each font.
bool blendsAsCopied(const QGlyphRun& run, const QColor& colour)
{
    static std::vector<std::pair<QRawFont, bool>> tried;
    const QRawFont font = run.rawFont();
    for (const auto& [known, blends] : tried)
        if (known == font)
            return blends;

    QGlyphRun glyph;
    glyph.setRawFont(font);
    glyph.setGlyphIndexes({run.glyphIndexes().front()});
    glyph.setPositions({run.positions().front()});
    const QRect area = glyphInk(font, glyph.glyphIndexes().front(), glyph.positions().front()).adjusted(-1, -1, 1, 1);
    const QImage copy = picture(area, {glyph}, QPointF(), colour);
    bool blends = true;
    for (const QColor under : {QColor(Qt::black), QColor(Qt::white)}) {
        QImage drawn(area.size(), QImage::Format_RGB32);
        drawn.fill(under);
        QImage copied = drawn;
        {
            QPainter painter(&drawn);
            draw(painter, {glyph}, -QPointF(area.topLeft()), colour);
        }
        {
            QPainter painter(&copied);
            painter.drawImage(QPoint(0, 0), copy);
        }
        blends = blends && drawn == copied;
    }
    tried.emplace_back(font, blends);
    return blends;
}

}  // namespace

QRect glyphInk(const QRawFont& font, quint32 glyph, QPointF position)
{
    return font.boundingRect(glyph).translated(position).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void CaptionPicture::forget()
{
    layers_.clear();
    paintedOnce_ = false;
    uncopyable_ = false;
}

void CaptionPicture::paint(QPainter& painter, const QList<QGlyphRun>& runs, QPoint origin, const QColor& colour,
                           const QRect* cut) const
{
    if (colour != colour_) {
        layers_.clear();
        paintedOnce_ = false;
        colour_ = colour;
    }
    copied_ = false;
    if (!uncopyable_ && copyable(painter, colour)) {
        if (layers_.empty() && paintedOnce_)
            uncopyable_ = !make(runs, colour);
        for (const Layer& layer : layers_) {
            const QRect placed(origin + layer.at, layer.image.size());
            if (cut == nullptr || cut->contains(placed)) {
                painter.drawImage(placed.topLeft(), layer.image);
            } else {
                const QRect shown = placed & *cut;
                if (!shown.isEmpty())
                    painter.drawImage(shown.topLeft(), layer.image, shown.translated(-placed.topLeft()));
            }
            copied_ = true;
        }
        if (copied_)
            return;
    }
    paintedOnce_ = true;
    if (cut != nullptr) {
        painter.save();
        painter.setClipRect(*cut, Qt::IntersectClip);
    }
    draw(painter, runs, origin, colour);
    if (cut != nullptr)
        painter.restore();
}

bool CaptionPicture::make(const QList<QGlyphRun>& runs, const QColor& colour) const
{
    // Each glyph goes into the picture after the last one holding a glyph
    // whose ink it overlaps, so that no pixel of a picture has two glyphs.
    struct Placed {
        QRect ink;
        std::size_t layer;
    };
    std::vector<std::vector<Placed>> placed(static_cast<std::size_t>(runs.size()));
    std::size_t layers = 0;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        if (runs[r].glyphIndexes().isEmpty())
            continue;
        // Lines drawn across a run are left to drawing.
        if (runs[r].flags() & (QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut))
            return false;
        if (!blendsAsCopied(runs[r], colour))
            return false;
        const QRawFont font = runs[r].rawFont();
        const QList<quint32> glyphs = runs[r].glyphIndexes();
        const QList<QPointF> positions = runs[r].positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRect ink = glyphInk(font, glyphs[i], positions[i]);
            std::size_t layer = 0;
            for (const std::vector<Placed>& before : placed)
                for (const Placed& glyph : before)
                    if (glyph.ink.intersects(ink))
                        layer = std::max(layer, glyph.layer + 1);
            if (layer >= kMostLayers)
                return false;
            placed[static_cast<std::size_t>(r)].push_back({ink, layer});
            layers = std::max(layers, layer + 1);
        }
    }
    for (std::size_t layer = 0; layer < layers; ++layer) {
        QList<QGlyphRun> parts;
        QRect area;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            QList<quint32> glyphs;
            QList<QPointF> positions;
            for (qsizetype i = 0; i < runs[r].glyphIndexes().size(); ++i) {
                const Placed& glyph = placed[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
                if (glyph.layer != layer)
                    continue;
                glyphs.append(runs[r].glyphIndexes()[i]);
                positions.append(runs[r].positions()[i]);
                area |= glyph.ink;
            }
            if (glyphs.isEmpty())
                continue;
            QGlyphRun part;
            part.setRawFont(runs[r].rawFont());
            part.setGlyphIndexes(glyphs);
            part.setPositions(positions);
            parts.append(part);
        }
        layers_.push_back({picture(area, parts, QPointF(), colour), area.topLeft()});
    }
    return true;
}

}  // namespace orvenna::desktop
