#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include "desktop/board_widget.h"
#include "desktop/main_window.h"
#include "quiet_session.h"

// What the board shows where controls overlap. Places are the design's twips;
// colours are the design's 0xBBGGRR values written out as RGB.
namespace orvenna::desktop {
namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kCyan = 0xFF00FFFF;

QPoint pixelAt(int xTwips, int yTwips)
{
    return QPoint(xTwips / 15, yTwips / 15);
}

// The design rectangle of a label in pixels, at its present left and top.
QRect pixelRect(const Board& board, LabelId id)
{
    const LabelState& l = board.label(id);
    return QRect(static_cast<int>(l.left) / 15, static_cast<int>(l.top) / 15, static_cast<int>(l.width) / 15,
                 design(id).height / 15);
}

class BoardPicture : public ::testing::Test {
protected:
    Board& board() { return quiet.session->form().board(); }
    BoardWidget& widget() { return quiet.session->window().boardWidget(); }
    QRgb buttonFace() { return widget().palette().color(QPalette::Button).rgb(); }

    QImage picture()
    {
        widget().refresh(board().takeDirty());
        return widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Whether a label's caption changes the picture inside `area`: it is drawn
    // there unless something above it covers the spot.
    bool showsThrough(LabelId glyph, const QRect& area)
    {
        board().setVisible(glyph, false);
        const QImage without = picture();
        board().setVisible(glyph, true);
        const QImage with = picture();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    return true;
        return false;
    }

    QuietSession quiet;
};

TEST_F(BoardPicture, TrainMarkerLiesOverTheTrack)
{
    const QImage image = picture();
    // Label37 at 3405, 1200, 75 × 75 sits on the track Label22 (1185 to 1275).
    EXPECT_EQ(image.pixel(pixelAt(3442, 1237)), kBlue);
    EXPECT_EQ(image.pixel(pixelAt(3600, 1237)), kYellow);
}

TEST_F(BoardPicture, TunnelBoxHidesTheTrack)
{
    const QImage image = picture();
    // Label94 at 8475, 1155, 225 × 195, between its brackets, above the track.
    EXPECT_EQ(image.pixel(pixelAt(8640, 1237)), buttonFace());
    EXPECT_EQ(image.pixel(pixelAt(8300, 1237)), kYellow);
}

TEST_F(BoardPicture, TrackCrossesOverTheRivers)
{
    const QImage image = picture();
    struct River {
        LabelId id;
        int x;      // middle of the river's width
        int yOpen;  // a point of the river away from the track
    };
    for (const River& river : {River{LabelId::Label38, 5887, 1095}, River{LabelId::Label52, 10552, 1500},
                               River{LabelId::Label53, 3007, 1110}}) {
        EXPECT_EQ(image.pixel(pixelAt(river.x, 1237)), kYellow) << design(river.id).name;
        EXPECT_EQ(image.pixel(pixelAt(river.x, river.yOpen)), kCyan) << design(river.id).name;
    }
}

TEST_F(BoardPicture, SnowAsterisksLieAboveEveryOpaqueLabel)
{
    // Put a white asterisk in the middle of opaque labels from the bottom of
    // the stack to near its top; it must show on each of them.
    board().setVisible(LabelId::Label60, true);
    for (LabelId below : {LabelId::Label6, LabelId::Label60, LabelId::Label74, LabelId::Label94}) {
        for (LabelId snow : {LabelId::Label129, LabelId::Label130, LabelId::Label131}) {
            const LabelState& b = board().label(below);
            board().setLeft(snow, b.left + b.width / 2 - design(snow).width / 2);
            board().setTop(snow, b.top + static_cast<float>(design(below).height - design(snow).height) / 2);
            EXPECT_TRUE(showsThrough(snow, pixelRect(board(), below).intersected(pixelRect(board(), snow))))
                << design(snow).name << " on " << design(below).name;
            board().setVisible(snow, false);
        }
    }
}

TEST_F(BoardPicture, MasksCoverSceneryMovedOutOfTheWindowView)
{
    const QRect westMask = pixelRect(board(), LabelId::Label80);
    const QRect eastMask = pixelRect(board(), LabelId::Label81);
    const QRect view = pixelRect(board(), LabelId::Label74);
    const LabelId conifer = LabelId::Label75;

    board().setLeft(conifer, 9600);
    EXPECT_TRUE(showsThrough(conifer, view)) << "inside the view";
    board().setLeft(conifer, 8700);
    EXPECT_FALSE(showsThrough(conifer, westMask)) << "west of the view";
    board().setLeft(conifer, 10950);
    EXPECT_FALSE(showsThrough(conifer, eastMask)) << "east of the view";
}

TEST_F(BoardPicture, HiddenLabelsAreNotDrawn)
{
    // The siding Label125 (3285, 1260, 405 × 90) is hidden at start.
    const QPoint siding = pixelAt(3480, 1320);
    EXPECT_EQ(picture().pixel(siding), buttonFace());
    board().setVisible(LabelId::Label125, true);
    EXPECT_EQ(picture().pixel(siding), kYellow);
}

TEST_F(BoardPicture, NarrowStationLabelsReadOneCharacterPerLine)
{
    // "岐阜羽島" in Label2, 225 twips wide: four characters, four lines of one em.
    const QImage image = picture();
    const QRect label = pixelRect(board(), LabelId::Label2);
    const int em = 12;
    for (int line = 0; line < 4; ++line) {
        bool ink = false;
        for (int y = label.top() + line * em; y < label.top() + (line + 1) * em && y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                ink = ink || qGray(image.pixel(x, y)) < 100;
        EXPECT_TRUE(ink) << "line " << line;
    }
}

TEST_F(BoardPicture, ColourChangesAreDrawn)
{
    board().setBackColor(LabelId::Label37, Colour::rgb(0x0000FF));
    EXPECT_EQ(picture().pixel(pixelAt(3442, 1237)), 0xFFFF0000);
}

TEST_F(BoardPicture, CaptionsAreDrawnInTheirTextColour)
{
    // "新幹線名" in Label20: amber 0x2972FF on dark grey 0x404040.
    const QImage image = picture();
    const QRect label = pixelRect(board(), LabelId::Label20);
    int amber = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            amber += c.red() > 200 && c.green() > 80 && c.green() < 150 && c.blue() < 90 ? 1 : 0;
        }
    EXPECT_GT(amber, 10);
}

}  // namespace
}  // namespace orvenna::desktop
