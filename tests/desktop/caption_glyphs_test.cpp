/*
 * Checks the glyph run that CaptionGlyphs composes for a caption against the one QTextLayout
 * yields for the same text, font, device, width and alignment. The first test walks a table of
 * captions and wants the same font, glyph indexes, positions and bounding rectangle from both. The
 * second covers the refusals: run() gives nothing for a line that is too narrow, and composes()
 * turns down text outside the simple clock-like captions.
 */
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "desktop/caption_glyphs.h"
#include "desktop/fonts.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

// Qt's own layout of `text` in one line `width` pixels wide (unbounded when
// negative), the way a label lays out its caption.
QList<QGlyphRun> laidOut(const QString& text, const QFont& font, const QPaintDevice* device, int width,
                         Qt::Alignment alignment)
{
    QTextLayout layout(text, font, device);
    QTextOption option(alignment);
    if (width < 0) {
        // The unbounded line fixes the direction and counts trailing spaces in its width, where
        // the bounded one wraps as a label does.
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    } else {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // 0x01000000 is 16,777,216 pixels, far wider than these captions, so a negative width never
    // makes the line break.
    line.setLineWidth(width < 0 ? 0x01000000 : width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return layout.glyphRuns();
}

TEST(CaptionGlyphs, ComposeTheRunsThatQtLaysOut)
{
    QWidget device;
    struct Case {
        QString text;
        LabelId label;  // whose font
        int width;
        Qt::Alignment alignment;
    };
    // The clock (63 px inside its border, centred, bold), the speed box (43 px,
    // left) and a line without bounds; widths with odd and even leftovers.
    const Case cases[] = {
        {"07:20:01", LabelId::Label5, 63, Qt::AlignHCenter}, {"23:59:59", LabelId::Label5, 63, Qt::AlignHCenter},
        {"12:00", LabelId::Label5, 63, Qt::AlignHCenter},    {"0:00:00", LabelId::Label5, 64, Qt::AlignHCenter},
        {"1", LabelId::Label5, 9, Qt::AlignHCenter},          {" 0", LabelId::Label31, 43, Qt::AlignLeft},
        {"270", LabelId::Label31, 43, Qt::AlignLeft},         {" 85", LabelId::Label31, 43, Qt::AlignLeft},
        {"11:20", LabelId::Label6, -1, Qt::AlignLeft},        {"  3 : 4", LabelId::Label6, 200, Qt::AlignHCenter},
    };
    for (const Case& c : cases) {
        // Both sides take this one font, resolved against the device; a font resolved for another
        // resolution could differ in size and so in positions.
        const QFont font(labelFont(design(c.label), language::Language::Japanese), &device);
        const std::optional<CaptionGlyphs> glyphs = CaptionGlyphs::shape(font, &device);
        ASSERT_TRUE(glyphs.has_value()) << design(c.label).name;
        ASSERT_TRUE(CaptionGlyphs::composes(c.text)) << c.text;
        const std::optional<QGlyphRun> run = glyphs->run(c.text, c.width, c.alignment);
        const QList<QGlyphRun> expected = laidOut(c.text, font, &device, c.width, c.alignment);
        ASSERT_TRUE(run.has_value()) << c.text;
        // Just the first run is compared below, so a second one, as a fallback font would add, has
        // to fail here.
        ASSERT_EQ(expected.size(), 1) << c.text;
        EXPECT_EQ(run->rawFont(), expected.front().rawFont()) << c.text;
        EXPECT_EQ(run->glyphIndexes(), expected.front().glyphIndexes()) << c.text;
        EXPECT_EQ(run->positions(), expected.front().positions()) << c.text;
        EXPECT_EQ(run->boundingRect(), expected.front().boundingRect()) << c.text;
    }
}

TEST(CaptionGlyphs, LeaveOtherCaptionsToTheLayout)
{
    QWidget device;
    const QFont font(labelFont(design(LabelId::Label5), language::Language::Japanese), &device);
    const std::optional<CaptionGlyphs> glyphs = CaptionGlyphs::shape(font, &device);
    ASSERT_TRUE(glyphs.has_value());
    // Too wide for the line: it would wrap.
    EXPECT_FALSE(glyphs->run("07:20:01", 40, Qt::AlignHCenter).has_value());
    // In turn: empty, a trailing space, a character that is no digit, a sign and a decimal point.
    // Leading spaces and spaces around a colon are composed, as the table above shows.
    for (const QString& text : {QString(), QString("12:00 "), QString("7時"), QString("-5"), QString("1.5")})
        EXPECT_FALSE(CaptionGlyphs::composes(text)) << text;
}

}  // namespace
}  // namespace orvenna::desktop
