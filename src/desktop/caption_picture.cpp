#include "desktop/caption_picture.h"

#include <QPaintEngine>
#include <algorithm>
#include <utility>

#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {

// A caption whose glyphs would need more pictures than this is drawn: each
// copy costs about what drawing a short run of glyphs costs.
constexpr std::size_t kMostLayers = 4;

void draw(QPainter& painter, const QList<QGlyphRun>& runs, QPointF origin, const QColor& colour)
{
    painter.setPen(colour);
    for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(origin, run);
}

ORVENNA_HOT_PATH bool copyable(const QPainter& painter, const QColor& colour)
{
    const QPaintEngine* engine = painter.paintEngine();
    return colour.alpha() == 255 && engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.device()->devicePixelRatioF() == 1.0 && painter.transform().isIdentity() &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
           painter.renderHints() == QPainter::TextAntialiasing;
}

// The glyphs of `runs` for which `keep(g)` holds, g counting the glyphs of
// every run in order, kept as runs of their own.
template <typename Keep>
QList<QGlyphRun> glyphsWhere(const QList<QGlyphRun>& runs, Keep keep)
{
    QList<QGlyphRun> parts;
    std::size_t g = 0;
    for (const QGlyphRun& run : runs) {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        const QList<quint32> allGlyphs = run.glyphIndexes();
        const QList<QPointF> allPositions = run.positions();
        for (qsizetype i = 0; i < allGlyphs.size(); ++i, ++g) {
            if (!keep(g))
                continue;
            glyphs.append(allGlyphs[i]);
            positions.append(allPositions[i]);
        }
        if (glyphs.isEmpty())
            continue;
        QGlyphRun part = run;
        part.setGlyphIndexes(glyphs);
        part.setPositions(positions);
        parts.append(part);
    }
    return parts;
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

void CaptionPicture::show(const QList<QGlyphRun>& runs)
{
    runs_ = runs;
    inks_.clear();
    ink_ = QRect();
    for (const QGlyphRun& run : runs_) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            inks_.push_back(glyphInk(font, glyphs[i], positions[i]));
    }
    for (const QRect& ink : inks_)
        ink_ |= ink;
    layers_.clear();
    paintedOnce_ = false;
    uncopyable_ = false;
}

ORVENNA_HOT_PATH void CaptionPicture::paint(QPainter& painter, QPoint origin, const QColor& colour, const QRect* cut,
                           const QRect& area) const
{
    if (colour != colour_) {
        layers_.clear();
        paintedOnce_ = false;
        colour_ = colour;
    }
    copied_ = false;
    const QRect shown = cut != nullptr ? area & *cut : area;
    // The pictures hold only what the cut lets show, so that every copy is a
    // plain one; a caption cut elsewhere than when they were made makes them anew.
    const QRect cutHere = cut != nullptr ? cut->translated(-origin) : QRect();
    if (cutHere != cut_) {
        layers_.clear();
        cut_ = cutHere;
    }
    if (!uncopyable_ && copyable(painter, colour)) {
        if (layers_.empty() && paintedOnce_)
            uncopyable_ = !make(colour);
        for (const Layer& layer : layers_) {
            copied_ = true;
            const QRect placed(origin + layer.at, layer.image.size());
            if (placed.intersects(shown))
                painter.drawImage(placed.topLeft(), layer.image);
        }
        if (copied_)
            return;
    }
    paintedOnce_ = true;
    const QList<QGlyphRun> runs = meeting(shown.translated(-origin));
    if (runs.isEmpty())
        return;
    // Drawn glyphs are clipped only where the area lets ink past the cut be seen.
    const bool clip = cut != nullptr && !cut->contains(ink_.translated(origin) & area);
    if (clip) {
        painter.save();
        painter.setClipRect(*cut, Qt::IntersectClip);
    }
    draw(painter, runs, origin, colour);
    if (clip)
        painter.restore();
}

ORVENNA_HOT_PATH QList<QGlyphRun> CaptionPicture::meeting(const QRect& area) const
{
    if (std::all_of(inks_.begin(), inks_.end(), [&area](const QRect& ink) { return ink.intersects(area); }))
        return runs_;
    return glyphsWhere(runs_, [&](std::size_t g) { return inks_[g].intersects(area); });
}

bool CaptionPicture::make(const QColor& colour) const
{
    // Each glyph goes into the picture after the last one holding a glyph
    // whose ink it overlaps, so that no pixel of a picture has two glyphs.
    std::vector<std::size_t> layerOf(inks_.size());
    std::size_t layers = 0;
    for (const QGlyphRun& run : runs_) {
        if (run.glyphIndexes().isEmpty())
            continue;
        // Lines drawn across a run are left to drawing.
        if (run.flags() & (QGlyphRun::Overline | QGlyphRun::Underline | QGlyphRun::StrikeOut))
            return false;
        if (!blendsAsCopied(run, colour))
            return false;
    }
    for (std::size_t g = 0; g < inks_.size(); ++g) {
        std::size_t layer = 0;
        for (std::size_t before = 0; before < g; ++before)
            if (inks_[before].intersects(inks_[g]))
                layer = std::max(layer, layerOf[before] + 1);
        if (layer >= kMostLayers)
            return false;
        layerOf[g] = layer;
        layers = std::max(layers, layer + 1);
    }
    for (std::size_t layer = 0; layer < layers; ++layer) {
        QRect area;
        for (std::size_t g = 0; g < inks_.size(); ++g)
            if (layerOf[g] == layer)
                area |= inks_[g];
        if (!cut_.isNull())
            area &= cut_;
        if (area.isEmpty())
            continue;
        const auto inLayer = [&](std::size_t g) { return layerOf[g] == layer; };
        layers_.push_back({picture(area, glyphsWhere(runs_, inLayer), QPointF(), colour), area.topLeft()});
    }
    return true;
}

}  // namespace orvenna::desktop
