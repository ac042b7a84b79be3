/*
 * Drives a real window, its board widget, menus and buttons through Qt and checks what the user
 * sees and what the program is told. Each test gets a fresh session from the fixture, whose
 * accessors reach the window and the form through it. State flows in two directions: a change to
 * the board shows only after `refresh(takeDirty())` hands it to the window, while clicks, keys and
 * menu actions come back as signals or as an ended form. Tests that expect a signal set up their
 * spy before they act.
 */
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/board_widget.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "quiet_session.h"
#include "qstring_printer.h"

namespace orvenna::desktop {
namespace {

// googletest builds this anew for each test and each parameter, so a test may end the form or
// close its window without touching the next one.
class Window : public ::testing::Test {
protected:
    MainWindow& window() { return quiet.session->window(); }
    BoardWidget& boardWidget() { return window().boardWidget(); }
    Form& form() { return quiet.session->form(); }
    // Looks the button up by its object name; null when the board has no such child.
    QPushButton* button(const char* name) { return boardWidget().findChild<QPushButton*>(name); }

    QuietSession quiet;
};

TEST_F(Window, HasTheDesignsClientAreaAndCannotBeResized)
{
    EXPECT_EQ(boardWidget().size(), QSize(748, 145));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    EXPECT_FALSE(window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(Window, HasAnIconOfItsOwn)
{
    EXPECT_FALSE(window().windowIcon().isNull());
    EXPECT_EQ(window().windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(Window, TitleFollowsTheFormCaption)
{
    EXPECT_EQ(window().windowTitle(), QString("Orvenna"));
    // The board only records the new caption. The title changes once the dirty state has been
    // taken and passed to `refresh`.
    form().board().setFormCaption("Tesmaro");
    window().refresh(form().board().takeDirty());
    EXPECT_EQ(window().windowTitle(), QString("Tesmaro"));
}

TEST_F(Window, MenuBarHoldsTheFiveMenusInOrder)
{
    QStringList captions;
    for (QAction* action : window().menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"クリックして選択", "アクセサリ", "用事", "色設定", "終了"}));
}

TEST_F(Window, TrainMenuListsItsCommandsWithSeparators)
{
    QStringList entries;
    for (QAction* action : window().menus().barMenu(MenuId::mnusen)->actions())
        entries << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(entries, QStringList({"こだま405号(東京7:10発新大阪行き)", "-", "こだま413号(東京10:10発新大阪行き)", "-",
                                    "こだま414号(新大阪12:00発東京行き)", "-", "こだま425号(東京15:10発新大阪行き)", "-",
                                    "こだま435号(東京19:07発新大阪行き)", "-", "キャンセル"}));
}

TEST_F(Window, ChimeCommandsShowAndHideWithTheBoard)
{
    QAction* sign = window().menus().barAction(MenuId::mnsign);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), QString("発車の合図をする"));
    EXPECT_TRUE(sign->isVisible());
    form().board().setVisible(MenuId::mnsign, false);
    window().refresh(form().board().takeDirty());
    EXPECT_FALSE(sign->isVisible());
}

TEST_F(Window, ButtonsStandAtTheirDesignPlaces)
{
    // Rectangles are in pixels relative to the board widget, not the window, so the menu bar does
    // not shift them.
    struct Case {
        const char* name;
        QRect rect;
        const char* caption;
    };
    const Case cases[] = {{"Command1", QRect(524, 119, 81, 22), "終了"},
                          {"Command2", QRect(330, 121, 110, 20), "クリックして選択"},
                          {"Command4", QRect(738, 104, 6, 15), ""},
                          {"Command5", QRect(736, 113, 4, 12), ""},
                          {"Command6", QRect(717, 117, 9, 12), ""}};
    for (const Case& c : cases) {
        QPushButton* b = button(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->geometry(), c.rect) << c.name;
        EXPECT_EQ(b->text(), QString(c.caption)) << c.name;
    }
}

// The point is (738, 114) in pixels. Command4 covers x 738 to 743 and y 104 to 118, Command5 x 736
// to 739 and y 113 to 124, so both contain it and `childAt` returns whichever is on top.
TEST_F(Window, Command5LiesAboveCommand4)
{
    // Both cover 11070, 1695.
    EXPECT_EQ(boardWidget().childAt(11070 / 15, 1710 / 15), button("Command5"));
}

TEST_F(Window, FocusStartsOnCommand1AndTabsInDesignOrder)
{
    EXPECT_EQ(window().focusWidget(), button("Command1"));
    QStringList order;
    QWidget* w = button("Command1");
    for (int i = 0; i < 5; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        // The focus chain also links widgets that never take focus; these are passed over so that
        // only the tab stops are recorded.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(order, QStringList({"Command1", "Command2", "Command4", "Command5", "Command6"}));
}

TEST_F(Window, TheFocusFrameOnCommand1ShowsFromTheStart)
{
    // Three pictures of the same button: untouched, after Tab has moved the focus away, and after
    // Backtab has brought it back.
    QPushButton* first = button("Command1");
    const QImage atStart = first->grab().toImage();
    QTest::keyClick(first, Qt::Key_Tab);
    const QImage unfocused = first->grab().toImage();
    QTest::keyClick(window().focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(window().focusWidget(), first);
    const QImage afterTabs = first->grab().toImage();
    // Without this check the last comparison would also hold under a style that draws no focus
    // frame, and would then say nothing about the start.
    EXPECT_NE(afterTabs, unfocused) << "the style shows no focus frame at all";
    EXPECT_EQ(atStart, afterTabs);
}

class KeyOnFirstButton : public Window, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(KeyOnFirstButton, EndsTheProgram)
{
    // The key goes to whatever holds the focus at the start, as a key press by the user would, and
    // not to a button picked by name.
    QTest::keyClick(window().focusWidget(), GetParam());
    EXPECT_TRUE(form().ended());
    EXPECT_FALSE(window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Window, KeyOnFirstButton, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space));

TEST_F(Window, CloseBoxEndsTheProgramWithStatusZero)
{
    // Queued so that it runs inside `exec()`. A quit asked for before the loop starts has no
    // effect, and `exec()` would then not return.
    QTimer::singleShot(0, &window(), [this] { window().close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(form().ended());
}

TEST_F(Window, EndCommandEndsTheEventLoopWithStatusZero)
{
    QTimer::singleShot(0, &window(), [this] { window().menus().barAction(MenuId::mnuEnd)->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(form().ended());
    EXPECT_FALSE(window().isVisible());
}

TEST_F(Window, ClicksOnTheBoardArriveInTwips)
{
    QSignalSpy clicks(&boardWidget(), &BoardWidget::clickedAt);
    QTest::mouseClick(&boardWidget(), Qt::LeftButton, {}, QPoint(100, 40));
    // One click must give exactly one signal; its argument is the pixel position times 15, so
    // (100, 40) becomes (1500, 600).
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.front().front().toPointF(), QPointF(1500, 600));
}

TEST_F(Window, ButtonClicksArriveAsTheirButton)
{
    QSignalSpy clicks(&boardWidget(), &BoardWidget::buttonClicked);
    QTest::mouseClick(button("Command6"), Qt::LeftButton);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.front().front().value<ButtonId>(), ButtonId::Command6);
}

// Searches all descendants, so menus of the menu bar are found too; only a visible one counts, and
// null means that no menu is showing.
QMenu* shownPopUp(QWidget& owner)
{
    for (QMenu* menu : owner.findChildren<QMenu*>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

TEST_F(Window, Command2PopsTheTrainMenuUpWithoutOpeningItFromTheMenuBar)
{
    QSignalSpy opened(&window().menus(), &FormMenus::opened);
    QSignalSpy chosen(&window().menus(), &FormMenus::chosen);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QMenu* popUp = shownPopUp(window());
    ASSERT_NE(popUp, nullptr) << "the click returned without a pop-up showing";
    // The pop-up is a menu object separate from the one in the menu bar, which is why showing it
    // leaves `opened` silent.
    EXPECT_NE(popUp, window().menus().barMenu(MenuId::mnusen));
    EXPECT_EQ(popUp->actions().front()->text(), QString("こだま405号(東京7:10発新大阪行き)"));
    EXPECT_EQ(opened.size(), 0);
    // Triggering the action reports the choice but does not close the menu, hence the `hide()` at
    // the end.
    popUp->actions().back()->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().front().value<MenuId>(), MenuId::mnCancel);
    popUp->hide();
}

TEST_F(Window, AClosedPopUpHoldsNoWindowAndOpensAgainWithTheSameEntries)
{
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    QMenu* popUp = shownPopUp(window());
    ASSERT_NE(popUp, nullptr);
    // Kept as pointers: the comparison after the second click asks for the very same actions, not
    // merely for equal texts.
    const QList<QAction*> entries = popUp->actions();
    popUp->hide();
    // Hiding need not release the native window at once, so events are processed until the handle
    // is gone or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([popUp] { return popUp->windowHandle() == nullptr; }))
        << "the closed pop-up still holds its window";

    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    ASSERT_EQ(shownPopUp(window()), popUp);
    EXPECT_NE(popUp->windowHandle(), nullptr);
    EXPECT_EQ(popUp->actions(), entries);
    EXPECT_EQ(popUp->actions().front()->text(), QString("こだま405号(東京7:10発新大阪行き)"));
    popUp->hide();
}

TEST_F(Window, OpeningATopMenuFromTheMenuBarIsReported)
{
    QSignalSpy opened(&window().menus(), &FormMenus::opened);
    QMenu* menu = window().menus().barMenu(MenuId::mnusen);
    // `popup()` shows the menu and returns without waiting for a choice, so the test can hide it
    // again itself.
    menu->popup(window().mapToGlobal(QPoint(0, 0)));
    menu->hide();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().front().value<MenuId>(), MenuId::mnusen);
}

// Asked right after the session is built, before the test has run an event loop or refreshed
// anything.
TEST_F(Window, AWakeUpIsArmedForTheRunningTimers)
{
    // Timer5, Timer7 and Timer13 run from the start.
    EXPECT_TRUE(quiet.session->driver().wakeUpArmed());
}

}  // namespace
}  // namespace orvenna::desktop
