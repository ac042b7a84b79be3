#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "board/control_roles.h"
#include "desktop/board_widget.h"
#include "desktop/main_window.h"
#include "journey/train_command.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;

// What the window really shows after the pending updates were painted: only
// the rectangles marked dirty are repainted, so stale pixels would stay.
QImage onScreen(MainWindow& window)
{
    QApplication::processEvents();
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint boardPixel(MainWindow& window, int xTwips, int yTwips)
{
    return window.boardWidget().mapTo(&window, QPoint(xTwips / 15, yTwips / 15));
}

TEST(Repaint, AMovedMarkerLeavesNoTraceWhereItWas)
{
    QuietSession quiet;
    MainWindow& window = quiet.session->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Board& board = quiet.session->form().board();

    ASSERT_EQ(onScreen(window).pixel(boardPixel(window, 3442, 1237)), kBlue);
    board.setLeft(LabelId::Label37, 6000);
    window.refresh(board.takeDirty());
    const QImage after = onScreen(window);
    EXPECT_EQ(after.pixel(boardPixel(window, 3442, 1237)), kYellow);
    EXPECT_EQ(after.pixel(boardPixel(window, 6037, 1237)), kBlue);
}

TEST(Repaint, ALineShownAndHiddenAgainIsErased)
{
    QuietSession quiet;
    MainWindow& window = quiet.session->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Board& board = quiet.session->form().board();
    // Line9 runs from 10980, 1035 to 10650, 1560 over an empty stretch; sample a stretch of it.
    auto lineInk = [&](const QImage& image) {
        int ink = 0;
        for (int t = 1; t < 10; ++t) {
            const int x = 10980 - 330 * t / 10;
            const int y = 1035 + 525 * t / 10;
            for (int dx = -1; dx <= 1; ++dx)
                ink += image.pixel(boardPixel(window, x, y) + QPoint(dx, 0)) == 0xFF80FFFF ? 1 : 0;
        }
        return ink;
    };
    EXPECT_EQ(lineInk(onScreen(window)), 0);
    board.setVisible(LineId::Line9, true);
    window.refresh(board.takeDirty());
    EXPECT_GT(lineInk(onScreen(window)), 0);
    board.setVisible(LineId::Line9, false);
    window.refresh(board.takeDirty());
    EXPECT_EQ(lineInk(onScreen(window)), 0);
}

// The board painted one thin strip at a time over a colour it never shows:
// each pixel is painted only by the paint of the strip it lies in.
QImage paintedInStrips(QWidget& board, Qt::Orientation strips)
{
    QImage image(board.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    const int count = strips == Qt::Horizontal ? board.height() : board.width();
    for (int i = 0; i < count; ++i) {
        const QRect strip = strips == Qt::Horizontal ? QRect(0, i, board.width(), 1) : QRect(i, 0, 1, board.height());
        board.render(&image, strip.topLeft(), QRegion(strip));
    }
    return image;
}

// A repaint leaves out what lies wholly outside its region, captions and clips
// included; whatever strip is repainted, its pixels are those of the whole board.
TEST(Repaint, EveryStripPaintedAloneShowsWhatTheWholeBoardShowsThere)
{
    for (const language::Language language : {language::Language::Japanese, language::Language::English}) {
        Options riding;
        riding.clockStart = platform::LocalTime{7, 20, 0, 0};
        riding.train = journey::trainCommand("405");
        riding.language = language;
        QuietSession quiet(riding);
        BoardWidget& board = quiet.session->window().boardWidget();
        QImage whole(board.size(), QImage::Format_RGB32);
        board.render(&whole);
        for (const Qt::Orientation strips : {Qt::Horizontal, Qt::Vertical})
            EXPECT_EQ(paintedInStrips(board, strips), whole)
                << (strips == Qt::Horizontal ? "rows" : "columns") << " in language " << static_cast<int>(language);
    }
}

// The regions that the board is asked to paint while it is watched.
class PaintLog final : public QObject {
public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class RepaintedRegion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&quiet.session->window())); }
    Board& board() { return quiet.session->form().board(); }

    // What the board paints for the changes made so far.
    std::vector<QRegion> paintsAfterRefresh()
    {
        PaintLog log(quiet.session->window().boardWidget());
        quiet.session->window().refresh(board().takeDirty());
        QApplication::processEvents();
        return log.regions;
    }

    QuietSession quiet;
};

// Label37, the 75 × 75 train marker, starts at 3405, 1200; the tunnel box
// Label94, opaque and above it, covers 8475 to 8700 across and 1155 to 1350 down.
TEST_F(RepaintedRegion, AMarkerInsideTheTunnelBoxPaintsNothing)
{
    board().setLeft(LabelId::Label37, 8550);
    const std::vector<QRegion> intoTheTunnel = paintsAfterRefresh();
    ASSERT_EQ(intoTheTunnel.size(), 1u);
    EXPECT_TRUE(intoTheTunnel[0].contains(QPoint(3442 / 15, 1237 / 15))) << "where the marker was";
    EXPECT_FALSE(intoTheTunnel[0].intersects(QRect(8475 / 15, 1155 / 15, 225 / 15, 195 / 15)));

    board().setLeft(LabelId::Label37, 8580);
    board().setBackColor(LabelId::Label37, Colour::rgb(0x00FF00));
    EXPECT_TRUE(paintsAfterRefresh().empty());
}

TEST_F(RepaintedRegion, AHiddenLabelThatChangesPaintsNothing)
{
    // Label37 hidden, then moved, recoloured and given a caption while hidden.
    board().setVisible(LabelId::Label37, false);
    EXPECT_EQ(paintsAfterRefresh().size(), 1u);
    board().setLeft(LabelId::Label37, 6000);
    board().setBackColor(LabelId::Label37, Colour::rgb(0x00FF00));
    board().setCaption(LabelId::Label37, "*");
    EXPECT_TRUE(paintsAfterRefresh().empty());
    // Shown again, it is painted at its new place.
    board().setVisible(LabelId::Label37, true);
    const std::vector<QRegion> shown = paintsAfterRefresh();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains(QPoint(6037 / 15, 1237 / 15)));
}

TEST_F(RepaintedRegion, ChangesFarApartArePaintedTogetherWithoutWhatLiesBetween)
{
    // The marker Label37 moves a little; the clock Label5 (540, 540, 975 × 270)
    // shows another time.
    board().setLeft(LabelId::Label37, 3420);
    board().setCaption(LabelId::Label5, "07:21");
    const std::vector<QRegion> paints = paintsAfterRefresh();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(paints[0].contains(QPoint(3442 / 15, 1237 / 15)));
    EXPECT_TRUE(paints[0].contains(QPoint(1000 / 15, 675 / 15)));
    EXPECT_FALSE(paints[0].contains(QPoint(2400 / 15, 900 / 15))) << "between the two";
}

// Captions that follow one another in place, as the clock's seconds and the
// speed gauge's number do: each shows as if the board were painted whole, and
// the repaint keeps to the glyphs that changed when the others stay put.
TEST_F(RepaintedRegion, ACaptionChangedInPlaceRepaintsOnlyTheGlyphsThatChanged)
{
    enum class Repaint { Any, Part, Whole };
    struct Step {
        LabelId label;
        const char* caption;
        Repaint repaint;  // of the label's rectangle
    };
    const Step steps[] = {
        {roles::clock, "07:20:00", Repaint::Any},      {roles::clock, "07:20:01", Repaint::Part},
        {roles::clock, "07:20:11", Repaint::Part},     {roles::clock, "07:59:59", Repaint::Part},
        {roles::clock, "08:00:00", Repaint::Part},     {roles::clock, "8:00:00", Repaint::Whole},
        {roles::speedNumber, "120", Repaint::Any},     {roles::speedNumber, "121", Repaint::Part},
        {roles::speedNumber, "99", Repaint::Whole},    {roles::speedNumber, "", Repaint::Whole},
        {roles::speedNumber, "100", Repaint::Whole},
    };
    MainWindow& window = quiet.session->window();
    BoardWidget& widget = window.boardWidget();
    for (const Step& step : steps) {
        board().setCaption(step.label, step.caption);
        const std::vector<QRegion> paints = paintsAfterRefresh();
        ASSERT_EQ(paints.size(), 1u) << step.caption;
        const QRect label = widget.labelRect(step.label);
        EXPECT_TRUE(label.contains(paints[0].boundingRect())) << step.caption;
        if (step.repaint != Repaint::Any) {
            EXPECT_EQ(paints[0] == QRegion(label), step.repaint == Repaint::Whole) << step.caption;
        }

        QImage whole(widget.size(), QImage::Format_RGB32);
        widget.render(&whole);
        const QImage shown = onScreen(window).copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
        EXPECT_EQ(shown, whole) << step.caption;
    }
}

}  // namespace
}  // namespace orvenna::desktop
