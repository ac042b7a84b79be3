/*
 * Runs desktop sessions over a settings file to check what one run leaves for the next and how
 * windows, menus and the colour dialog show it. The tests open a store on the fixture's file,
 * start a session over it and act through menu actions, the form driver or the widgets. Results
 * are read from the widgets, from the store in use, or from a store newly opened on the same file.
 * A run ends with its scope: the store is declared before its session, so the session is destroyed
 * first.
 */
#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "desktop/rider_settings.h"
#include "extras/colour_settings.h"
#include "modal_answerer.h"
#include "qstring_printer.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

using language::Language;
using settings::Place;
using settings::Settings;
using settings::SettingsStore;
using settings::Switch;

// A session over a settings file in a folder of its own.
class RiderSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return std::filesystem::path(dir_.path().toStdString()) / "settings.ini"; }
    SettingsStore openStore()
    {
        // The callback keeps a pointer to the fixture, so a store must not outlive the test; its
        // warnings collect in warnings_ for the test to check.
        return SettingsStore(file(), [this](std::string_view w) { warnings_.emplace_back(w); });
    }
    std::unique_ptr<DesktopSession> startSession(SettingsStore& store, Language language = Language::Japanese)
    {
        Options options;
        options.clockStart = platform::LocalTime{7, 5, 0, 0};
        options.language = language;
        auto session = std::make_unique<DesktopSession>(options, silentSound(alerts_));
        // The store is attached before start(), so the session already has it when the window
        // comes up. The language is not taken from the store here: it comes from the parameter,
        // which is why a second run passes the kept one itself.
        session->keepSettingsIn(store);
        session->start();
        QApplication::processEvents();
        return session;
    }

    // GoogleTest builds a new fixture for each test, so every test begins with an empty folder and
    // no settings file.
    QTemporaryDir dir_;
    std::vector<std::string> warnings_;
    int alerts_ = 0;
};

// Picks a colour in the colour dialog that the call opens, defining a custom colour there too.
void pickColour(DesktopSession& session, MenuId command, QColor colour, QColor custom)
{
    // The answerer has to be in place before the command is triggered at the end, because the
    // dialog opens from within that call.
    ModalAnswerer answerer([&](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        // Custom colours belong to QColorDialog as a whole, not to one dialog; slot 3 is the one
        // the test looks up again later.
        QColorDialog::setCustomColor(3, custom);
        dialog->setCurrentColor(colour);
        dialog->accept();
        return true;
    });
    session.window().menus().barAction(command)->trigger();
}

TEST_F(RiderSettingsTest, WhatTheRiderChangesInOneRunIsInForceInTheNext)
{
    const extras::ColourCommand& boardText = extras::kColourCommands[0];
    {
        // This scope is the first run. Leaving it destroys session and store, so what is checked
        // afterwards has come through the file.
        SettingsStore store = openStore();
        auto session = startSession(store);
        EXPECT_FALSE(std::filesystem::exists(file())) << "written before the rider changed anything";
        session->boardMenu().language(Language::English).trigger();
        session->boardMenu().alwaysOnTop().trigger();
        session->boardMenu().openCompanion().trigger();
        pickColour(*session, boardText.command, QColor(1, 2, 3), QColor(4, 5, 6));
        // Moves within that time are the window system placing the windows.
        QTest::qWait(RiderSettings::kPlacingMs + 100);
        session->window().move(20, 30);
        session->companion().move(300, 200);
        // A place reaches the store some time after the move, hence the wait. It watches the
        // companion, the window moved last.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store.settings().place(Place::Companion).has_value(); }, 5000));
    }
    SettingsStore store = openStore();
    const Settings& kept = store.settings();
    EXPECT_EQ(kept.language, Language::English);
    // Red is the lowest byte of a Colour: QColor(1, 2, 3) gives 1 + (2 << 8) + (3 << 16) =
    // 0x030201.
    EXPECT_EQ(kept.colours[0], Colour::rgb(0x030201));
    ASSERT_TRUE(kept.customColours.has_value());
    EXPECT_EQ((*kept.customColours)[3], Colour::rgb(0x060504));
    // A slot the rider did not define keeps its default.
    EXPECT_EQ((*kept.customColours)[4], extras::kCustomColours[4]);
    EXPECT_TRUE(kept.on(Switch::AlwaysOnTop));
    // The first run ended with the companion still open, and that end must not count as closing
    // it; close() further down does turn the switch off.
    EXPECT_TRUE(kept.on(Switch::CompanionOpen));
    EXPECT_EQ(kept.place(Place::Board), (settings::Position{20, 30}));
    EXPECT_EQ(kept.place(Place::Companion), (settings::Position{300, 200}));

    auto session = startSession(store, Language::English);
    EXPECT_EQ(session->form().board().label(boardText.edited).foreColor, Colour::rgb(0x030201));
    // One colour command can recolour a second label along with the edited one, and the kept
    // colour must reach both.
    EXPECT_EQ(session->form().board().label(*boardText.companion).foreColor, Colour::rgb(0x030201));
    EXPECT_TRUE(session->boardMenu().alwaysOnTop().isChecked());
    EXPECT_TRUE(session->window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Opened once the board is on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return session->hasCompanion() && session->companion().isVisible(); }, 10'000));
    // For a top-level window move() sets the corner of the frame, so frameGeometry() is what
    // compares with the kept place.
    EXPECT_EQ(session->window().frameGeometry().topLeft(), QPoint(20, 30));
    EXPECT_EQ(session->companion().frameGeometry().topLeft(), QPoint(300, 200));
    // The dialog offers the rider's custom colours.
    QColor offered;
    // Reads the slot while the dialog is open, then rejects it so that no colour changes.
    ModalAnswerer answerer([&](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        if (dialog == nullptr)
            return false;
        offered = QColorDialog::customColor(3);
        dialog->reject();
        return true;
    });
    session->driver().chooseMenu(MenuId::senromnu);
    EXPECT_EQ(offered, QColor(4, 5, 6));

    session->boardMenu().restoreColours().trigger();
    EXPECT_EQ(session->form().board().label(boardText.edited).foreColor, design(boardText.edited).foreColor);
    EXPECT_EQ(store.settings().colours, Settings{}.colours);
    session->companion().close();
    EXPECT_FALSE(store.settings().on(Switch::CompanionOpen));
    // A second store on the same file sees the same settings, so the changes are written while the
    // session still runs.
    EXPECT_EQ(openStore().settings(), store.settings());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(RiderSettingsTest, APlaceOffEveryScreenIsNotUsed)
{
    {
        SettingsStore store = openStore();
        // The places are written straight through the store, without a session, since a window
        // could hardly be moved there.
        store.change([](Settings& s) {
            s.setPlace(Place::Board, {-40000, -40000});
            s.setPlace(Place::Companion, {50000, 300});
            s.set(Switch::CompanionOpen, true);
        });
    }
    SettingsStore store = openStore();
    auto session = startSession(store);
    const QRect screen = session->window().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(session->window().frameGeometry().topLeft()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return session->hasCompanion() && session->companion().isVisible(); }, 10'000));
    // The companion need only overlap the screen, whereas the board's top left corner must lie on
    // it.
    EXPECT_TRUE(screen.intersects(session->companion().frameGeometry()));
}

TEST_F(RiderSettingsTest, TheChimeCommandInForceIsMarked)
{
    SettingsStore store = openStore();
    auto session = startSession(store);
    FormMenus& menus = session->window().menus();
    QMenu* accessories = menus.barMenu(MenuId::mnuacc);
    // The check marks are read after aboutToShow, emitted by hand because the menu is never
    // opened. The pair is (mnsign, mnnosign), and one of the two is marked at a time.
    const auto marks = [&] {
        emit accessories->aboutToShow();
        return std::pair{menus.barAction(MenuId::mnsign)->isChecked(), menus.barAction(MenuId::mnnosign)->isChecked()};
    };
    EXPECT_EQ(marks(), std::pair(true, false)) << "the chime sounds from the start";
    session->driver().chooseMenu(MenuId::mnnosign);
    EXPECT_EQ(marks(), std::pair(false, true));
    session->driver().chooseMenu(MenuId::mnsign);
    EXPECT_EQ(marks(), std::pair(true, false));
    session->driver().chooseMenu(MenuId::mnu405);  // a new journey sounds the chime again
    // Switched off again first, so that the mark seen after the next train can only come from
    // choosing that train.
    session->driver().chooseMenu(MenuId::mnnosign);
    session->driver().chooseMenu(MenuId::mnu413);
    EXPECT_EQ(marks(), std::pair(true, false));
}

TEST_F(RiderSettingsTest, ThePopUpOfAButtonPressedFromTheKeyboardOpensAtTheButton)
{
    SettingsStore store = openStore();
    auto session = startSession(store);
    QPushButton* choose = session->window().boardWidget().button(ButtonId::Command2);
    const QPoint below = choose->mapToGlobal(QPoint(0, choose->height()));
    // The pointer is put 400 right of and 300 below the expected corner, so a menu opened at the
    // pointer would miss it by far more than the 4 allowed.
    QCursor::setPos(below + QPoint(400, 300));
    choose->setFocus();
    QTest::keyClick(choose, Qt::Key_Space);
    QMenu* popUp = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        popUp = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return popUp != nullptr;
    }, 3000));
    const QPoint at = popUp->geometry().topLeft();
    // The distance is the sum of both offsets: 2 across and 2 down still passes, 3 and 2 does not.
    EXPECT_LE((at - below).manhattanLength(), 4) << at.x() << "," << at.y();
    popUp->close();
}

}  // namespace
}  // namespace orvenna::desktop
