/*
 * Composes the glyph runs of captions made of digits, colons and spaces without laying out the
 * text each time. One probe line holding these characters is shaped for a font, and its glyphs and
 * advances are kept; a run is then put together by adding up advances. A caption must pass
 * composes() before it goes to run(), since the table lookup does not check its characters.
 */
#include "desktop/caption_glyphs.h"

#include <QTextLayout>
#include <cmath>

#include "desktop/label_painter.h"

namespace orvenna::desktop {

namespace {

// The place of a character in CaptionGlyphs::kCharacters: " 0123456789:".
std::size_t slot(QChar c)
{
    // The colon follows the 9 in Unicode, so one subtraction serves both: '0' gives 1, '9' gives
    // 10 and ':' gives 11. Other characters may index past the tables.
    return c == u' ' ? 0 : static_cast<std::size_t>(c.unicode() - u'0' + 1);
}

int toFixed(qreal pixels)
{
    return static_cast<int>(std::lround(pixels * 64));
}

}  // namespace

std::optional<CaptionGlyphs> CaptionGlyphs::shape(const QFont& font, const QPaintDevice* device)
{
    // All the characters in one line, each next to the one before.
    const QString probe = QString::fromUtf16(kCharacters.data(), static_cast<qsizetype>(kCharacters.size()));
    QTextLayout layout(probe, font, device);
    layOutOneLine(layout);

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A fallback font would split the probe into several runs, and a ligature would give fewer
    // glyphs than characters; a glyph could then not be matched to its character by position.
    if (runs.size() != 1 || runs.front().glyphIndexes().size() != probe.size())
        return std::nullopt;
    CaptionGlyphs glyphs;
    glyphs.font_ = runs.front().rawFont();
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    const QList<QPointF> advances = glyphs.font_.advancesForGlyphIndexes(indexes);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        glyphs.glyphs_[static_cast<std::size_t>(i)] = indexes[i];
        glyphs.advances_[static_cast<std::size_t>(i)] = toFixed(advances[i].x());
        // No kerning and no shift: each glyph starts where the one before ends.
        const qreal start = i == 0 ? 0 : positions[i - 1].x() + advances[i - 1].x();
        if (positions[i].x() != start || positions[i].y() != positions[0].y())
            return std::nullopt;
    }
    glyphs.ascent_ = positions[0].y();
    glyphs.height_ = runs.front().boundingRect().height();
    return glyphs;
}

bool CaptionGlyphs::composes(const QString& text)
{
    if (text.isEmpty() || text.back() == u' ')
        return false;
    for (QChar c : text)
        if (c != u' ' && c != u':' && (c < u'0' || c > u'9'))
            return false;
    return true;
}

std::optional<QGlyphRun> CaptionGlyphs::run(const QString& text, int width, Qt::Alignment alignment) const
{
    QList<quint32> indexes;
    indexes.reserve(text.size());
    int textWidth = 0;
    for (QChar c : text) {
        indexes.append(glyphs_[slot(c)]);
        textWidth += advances_[slot(c)];
    }
    if (width >= 0 && textWidth > width * 64)
        return std::nullopt;
    // For a width of 100 and a text of 1601 units the start is (6400 - 1601) / 2 = 2399 units,
    // about 37.48 pixels. An unbounded line has no middle, so it starts at 0.
    const int start = width >= 0 && (alignment & Qt::AlignHCenter) ? (width * 64 - textWidth) / 2 : 0;

    QList<QPointF> positions;
    positions.reserve(text.size());
    int x = start;
    for (QChar c : text) {
        positions.append(QPointF(x / 64.0, ascent_));
        x += advances_[slot(c)];
    }
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    run.setBoundingRect(QRectF(start / 64.0, 0, textWidth / 64.0, height_));
    return run;
}

}  // namespace orvenna::desktop
