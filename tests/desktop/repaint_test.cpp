#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "desktop/board_widget.h"
#include "desktop/main_window.h"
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

}  // namespace
}  // namespace orvenna::desktop
