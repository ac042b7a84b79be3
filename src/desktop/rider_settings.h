#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "settings/settings_store.h"

class QAction;
class QWidget;

namespace orvenna::desktop {

class BoardContextMenu;
class CompanionWindow;
class DesktopSession;
class RidePage;

// Puts the rider's settings in force at the start of a session and writes them
// when the rider changes one: the language chosen in the context menu, the
// colours of the colour menu and the dialog's custom colours, always on top,
// whether the companion is open, its reminders, and where each window is
// (where the window system lets the program place windows).
class RiderSettings final : public QObject {
public:
    // How long a window system takes to place a window it shows.
    static constexpr int kPlacingMs = 1000;

    RiderSettings(DesktopSession& session, settings::SettingsStore& store);

    // The colours and the windows' places, before the window shows.
    void applyBeforeShowing();
    // The switches, the companion among them, once the window shows.
    void applyAfterShowing();

    // Follows where the companion is and whether the rider closed it.
    void watch(CompanionWindow& companion);

    // A checkable action that a switch keeps: checked as the settings say at
    // the start, written when the rider toggles it.
    void keepSwitch(QAction& action, settings::Switch which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colourCommandRan(MenuId command);
    void keepAnnouncing(BoardContextMenu& menu);
    void keepReminders(RidePage& ride);
    void writePlaces();
    void openCompanionOnceTheBoardShows();
    void openCompanionIfTheBoardShows();

    DesktopSession& session_;
    settings::SettingsStore& store_;
    bool colourChosen_ = false;
    bool companionPlaced_ = false;
    bool companionWaits_ = false;  // to open once the board is on the screen
    // A window that moves is written once it has come to rest.
    QTimer placesAtRest_;
    // Since each window last showed: what moves it then is the window system
    // placing it, not the rider.
    QElapsedTimer boardShown_;
    QElapsedTimer companionShown_;
};

}  // namespace orvenna::desktop
