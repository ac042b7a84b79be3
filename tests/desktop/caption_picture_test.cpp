#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "board/board.h"
#include "desktop/caption_picture.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/qt_geometry.h"
#include "geometry/board_places.h"

namespace orvenna::desktop {
namespace {

constexpr QSize kArea(60, 60);
constexpr QPoint kOrigin(7, 5);

// `text` laid out in `label`'s font as a label lays out its caption, `width`
// pixels wide: one line when negative, else wrapped.
QList<QGlyphRun> laidOut(const QString& text, LabelId label, int width)
{
    static QWidget device;
    const QFont font(labelFont(design(label), language::Language::Japanese), &device);
    QTextLayout layout(text, font, &device);
    if (width < 0)
        layOutOneLine(layout);
    else
        layOutWrapped(layout, width, Qt::AlignLeft, linePitch(design(label), kLogicalPixels));
    return layout.glyphRuns();
}

// The runs drawn straight onto a picture filled with `under`, where a repaint
// of `area` lets them show and within `cut` when given.
QImage drawn(const QList<QGlyphRun>& runs, const QColor& colour, const QColor& under, const QRect* cut,
             const QRect& area = QRect(QPoint(), kArea))
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(under);
    QPainter painter(&image);
    painter.setClipRect(area);
    if (cut != nullptr)
        painter.setClipRect(*cut, Qt::IntersectClip);
    painter.setPen(colour);
    for (const QGlyphRun& run : runs)
        painter.drawGlyphRun(kOrigin, run);
    return image;
}

QImage paintedBy(const CaptionPicture& picture, const QColor& colour, const QColor& under, const QRect* cut,
                 const QRect& area = QRect(QPoint(), kArea))
{
    QImage image(kArea, QImage::Format_RGB32);
    image.fill(under);
    QPainter painter(&image);
    painter.setClipRect(area);
    picture.paint(painter, kOrigin, colour, cut, area);
    return image;
}

CaptionPicture showing(const QList<QGlyphRun>& runs)
{
    CaptionPicture picture;
    picture.show(runs);
    return picture;
}

struct Caption {
    const char* text;
    LabelId label;  // whose font
    int width;
};

// Single glyphs, a caption wrapped one character a line as on the route map,
// a run of digits, and a line of text whose glyphs lie close together.
const Caption kCaptions[] = {
    {"*", LabelId::Label49, -1},    {"▲", LabelId::Label72, -1},          {"新横浜", LabelId::Label7, 15},
    {"07:20:38", LabelId::Label5, -1}, {"川崎です。大工場", LabelId::Label6, -1},
};

// From the second paint on, a caption is copied from its pictures; whatever
// lies below it, wherever it is cut off and whatever part of it is repainted,
// the copy shows the pixels that drawing its glyphs shows.
TEST(CaptionPicture, ACopyShowsThePixelsTheGlyphsDraw)
{
    const QRect cuts[] = {QRect(kOrigin, QSize(4, 60)), QRect(kOrigin + QPoint(2, 3), QSize(5, 6))};
    const QRect areas[] = {QRect(QPoint(), kArea), QRect(kOrigin + QPoint(3, 0), QSize(1, 40)),
                           QRect(kOrigin + QPoint(0, 6), QSize(60, 2))};
    for (const Caption& caption : kCaptions) {
        const QList<QGlyphRun> runs = laidOut(QString::fromUtf8(caption.text), caption.label, caption.width);
        for (const QColor colour : {QColor(Qt::white), QColor(0x80, 0x80, 0x80), QColor(0x80, 0xFF, 0x80)}) {
            for (const QColor under : {QColor(Qt::black), QColor(0xEF, 0xEF, 0xDE), QColor(0x40, 0x40, 0x40)}) {
                for (const QRect* cut : {static_cast<const QRect*>(nullptr), &cuts[0], &cuts[1]}) {
                    for (const QRect& area : areas) {
                        const CaptionPicture picture = showing(runs);
                        const QImage expected = drawn(runs, colour, under, cut, area);
                        for (int paint = 1; paint <= 3; ++paint)
                            EXPECT_EQ(paintedBy(picture, colour, under, cut, area), expected)
                                << caption.text << " paint " << paint << " colour " << colour.name().toStdString()
                                << " over " << under.name().toStdString() << (cut ? " cut" : "") << " area "
                                << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
                    }
                }
            }
        }
    }
}

// The pictures hold what the cut lets show: painted later with another cut,
// or none, the caption still shows what drawing its glyphs shows there.
TEST(CaptionPicture, ACopyFollowsTheCutItIsPaintedWith)
{
    const QRect narrow(kOrigin, QSize(4, 60));
    const QRect lower(kOrigin + QPoint(2, 3), QSize(5, 6));
    for (const Caption& caption : kCaptions) {
        const QList<QGlyphRun> runs = laidOut(QString::fromUtf8(caption.text), caption.label, caption.width);
        const CaptionPicture picture = showing(runs);
        for (const QRect* cut : {&narrow, &narrow, &lower, &lower, static_cast<const QRect*>(nullptr),
                                 static_cast<const QRect*>(nullptr), &narrow}) {
            EXPECT_EQ(paintedBy(picture, Qt::white, Qt::black, cut), drawn(runs, Qt::white, Qt::black, cut))
                << caption.text << (cut == nullptr ? " uncut" : cut == &narrow ? " narrow" : " lower");
        }
    }
}

// The pictures pay only if they are used: single glyphs and a caption of a
// glyph a line are copied from the second paint on, a caption is drawn the
// first time it is shown.
TEST(CaptionPicture, IsCopiedFromTheSecondPaintOfTheSameCaption)
{
    for (const Caption& caption : {kCaptions[0], kCaptions[1], kCaptions[2]}) {
        const QList<QGlyphRun> runs = laidOut(QString::fromUtf8(caption.text), caption.label, caption.width);
        const CaptionPicture picture = showing(runs);
        paintedBy(picture, Qt::white, Qt::black, nullptr);
        EXPECT_FALSE(picture.copied()) << caption.text;
        paintedBy(picture, Qt::white, Qt::black, nullptr);
        EXPECT_TRUE(picture.copied()) << caption.text;
    }
}

// A picture is not copied once the colour, the caption or its font changed.
TEST(CaptionPicture, IsNotCopiedAfterTheColourTheCaptionOrTheFontChanged)
{
    const QList<QGlyphRun> star = laidOut(QStringLiteral("*"), LabelId::Label49, -1);
    const QList<QGlyphRun> triangle = laidOut(QStringLiteral("▲"), LabelId::Label72, -1);
    const QList<QGlyphRun> starInTheClocksFont = laidOut(QStringLiteral("*"), LabelId::Label5, -1);
    const QColor grey(0x80, 0x80, 0x80);
    CaptionPicture picture = showing(star);
    paintedBy(picture, Qt::white, Qt::black, nullptr);
    paintedBy(picture, Qt::white, Qt::black, nullptr);

    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(star, grey, Qt::black, nullptr));
    EXPECT_FALSE(picture.copied());
    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(star, grey, Qt::black, nullptr));
    EXPECT_TRUE(picture.copied());

    picture.show(triangle);
    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(triangle, grey, Qt::black, nullptr));
    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(triangle, grey, Qt::black, nullptr));
    picture.show(starInTheClocksFont);
    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(starInTheClocksFont, grey, Qt::black, nullptr));
    EXPECT_EQ(paintedBy(picture, grey, Qt::black, nullptr), drawn(starInTheClocksFont, grey, Qt::black, nullptr));
}

// A label painted again after its caption or its colour changed shows what a
// label given that state at once shows.
TEST(CaptionPicture, ALabelShowsItsNewCaptionAndColour)
{
    static QWidget device;
    const LabelDesign& sparkle = design(LabelId::Label49);
    const QFont font(labelFont(sparkle, language::Language::Japanese), &device);
    const QPalette palette;
    const auto painted = [&palette](const LabelPainter& label) {
        QImage image(kArea * 2, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        label.paint(painter, palette, QRegion(image.rect()));
        return image;
    };
    LabelState state{"*", Colour::rgb(0x000000), Colour::rgb(0xFFFFFF), true, 300, 300, static_cast<float>(sparkle.width)};
    LabelPainter label(sparkle, font, &device);
    label.follow(state);
    painted(label);
    painted(label);
    for (const LabelState& next :
         {LabelState{"▲", state.backColor, state.foreColor, true, 300, 300, state.width},
          LabelState{"▲", state.backColor, Colour::rgb(0x808080), true, 300, 300, state.width},
          LabelState{"▲", state.backColor, Colour::rgb(0x808080), true, 450, 300, state.width}}) {
        label.follow(next);
        LabelPainter fresh(sparkle, font, &device);
        fresh.follow(next);
        EXPECT_EQ(painted(label), painted(fresh)) << next.caption << " left " << next.left;
        EXPECT_EQ(painted(label), painted(fresh)) << next.caption << " left " << next.left;
    }
}

}  // namespace
}  // namespace orvenna::desktop
