#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "desktop/main_window.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

// A title bar drawn by the toolkit asks the window to maximise as a window
// manager's maximise button would; the board stays as it was.
TEST(FixedSize, AMaximiseRequestLeavesTheBoardAtItsSizeAndPlace)
{
    QuietSession quiet;
    MainWindow& window = quiet.session->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 10'000));
    const QRect before = window.geometry();
    QWindow& handle = *window.windowHandle();
    QSignalSpy states(&handle, &QWindow::windowStateChanged);
    handle.setWindowStates(handle.windowStates() | Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return states.count() >= 2; }, 10'000)) << states.count();
    EXPECT_EQ(states.first().first().value<Qt::WindowState>(), Qt::WindowMaximized);
    EXPECT_FALSE(handle.windowStates().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == before; }, 10'000)) << window.geometry().x();
}

}  // namespace
}  // namespace orvenna::desktop
