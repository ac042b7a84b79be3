#include "desktop/rider_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/ride_page.h"
#include "desktop/window_system_abilities.h"

#include <QCheckBox>
#include <QSpinBox>
#include "desktop/desktop_session.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "extras/colour_settings.h"

namespace orvenna::desktop {

namespace {

using settings::Place;
using settings::Settings;
using settings::Switch;

constexpr int kRestMs = 500;

// Whether a window placed there could be grabbed: a piece of its title bar
// lies on one of the screens.
bool onSomeScreen(const settings::Position& at)
{
    const QRect grip(at.x, at.y, 64, 16);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(grip))
            return true;
    return false;
}

settings::Position positionOf(const QWidget& window)
{
    const QPoint at = window.frameGeometry().topLeft();
    return {at.x(), at.y()};
}

}  // namespace

RiderSettings::RiderSettings(DesktopSession& session, settings::SettingsStore& store)
    : QObject(&session.window()), session_(session), store_(store)
{
    placesAtRest_.setSingleShot(true);
    placesAtRest_.setInterval(kRestMs);
    connect(&placesAtRest_, &QTimer::timeout, this, &RiderSettings::writePlaces);
    // A move the rider made just before the end is kept too.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (placesAtRest_.isActive())
            writePlaces();
    });
}

void RiderSettings::applyBeforeShowing()
{
    const Settings& kept = store_.settings();
    session_.driver().change([&kept](Form& form) {
        for (std::size_t i = 0; i < extras::kColourCommandCount; ++i)
            if (kept.colours[i])
                extras::applyColour(form, extras::kColourCommands[i], *kept.colours[i]);
    });
    if (const auto& at = kept.place(Place::Board); at && placesWindows() && onSomeScreen(*at))
        session_.window().move(at->x, at->y);

    session_.colourDialog().keepCustomColours(kept.customColours, [this](const settings::CustomColours& colours) {
        store_.change([&colours](Settings& s) { s.customColours = colours; });
    });
    session_.colourDialog().whenChosen([this] { colourChosen_ = true; });
    connect(&session_.window().menus(), &FormMenus::chosen, this, &RiderSettings::colourCommandRan);
    connect(&session_.boardMenu(), &BoardContextMenu::languageChosen, this, [this](language::Language chosen) {
        store_.change([chosen](Settings& s) { s.language = chosen; });
    });
    connect(&session_.boardMenu().restoreColours(), &QAction::triggered, this, [this] {
        store_.change([](Settings& s) { s.colours = {}; });
    });
    session_.window().installEventFilter(this);
}

void RiderSettings::applyAfterShowing()
{
    keepSwitch(session_.boardMenu().alwaysOnTop(), Switch::AlwaysOnTop);
    session_.boardMenu().showOnTopSupport();
    keepAnnouncing(session_.boardMenu());
    if (store_.settings().on(Switch::CompanionOpen))
        openCompanionOnceTheBoardShows();
    connect(&session_.boardMenu().openCompanion(), &QAction::triggered, this,
            [this] { store_.change([](Settings& s) { s.set(Switch::CompanionOpen, true); }); });
}

// Only a board on the screen has a frame that the window system has placed,
// beside which the companion goes.
void RiderSettings::openCompanionOnceTheBoardShows()
{
    companionWaits_ = true;
    session_.window().windowHandle()->installEventFilter(this);
    openCompanionIfTheBoardShows();
}

void RiderSettings::openCompanionIfTheBoardShows()
{
    QWindow* board = session_.window().windowHandle();
    // Where the compositor places windows, the board has its place once the
    // compositor makes it active: a companion mapped before then was now and
    // then put over it.
    if (!companionWaits_ || !board->isExposed() || (!placesWindows() && !board->isActive()))
        return;
    companionWaits_ = false;
    board->removeEventFilter(this);
    // Once the event that showed the board has been handled.
    QMetaObject::invokeMethod(
        this, [this] { session_.companion().open(session_.window().boardWidget()); }, Qt::QueuedConnection);
}

void RiderSettings::watch(CompanionWindow& companion)
{
    companion.installEventFilter(this);
    // Where the rider left it last time, the first time it is made.
    const auto& at = store_.settings().place(Place::Companion);
    if (at && placesWindows() && onSomeScreen(*at) && !companionPlaced_) {
        companion.placeAt(QPoint(at->x, at->y), companion.size());
        companionPlaced_ = true;
    }
    keepReminders(companion.ridePage());
}

// The reminders as the rider left them, kept as they change.
void RiderSettings::keepReminders(RidePage& ride)
{
    const Settings& kept = store_.settings();
    if (kept.reminderMinutes)
        ride.reminderMinutes().setValue(*kept.reminderMinutes);
    ride.remindMe().setChecked(kept.reminders.value_or(false));
    connect(&ride, &RidePage::remindersChanged, this, [this, &ride] {
        const bool on = ride.remindMe().isChecked();
        const int minutes = ride.reminderMinutes().value();
        store_.change([on, minutes](Settings& s) {
            s.reminders = on;
            s.reminderMinutes = minutes;
        });
    });
}

void RiderSettings::keepSwitch(QAction& action, Switch which)
{
    action.setChecked(store_.settings().on(which));
    // A switch the window system cannot honour goes off without the rider,
    // who keeps the choice for a desktop that can.
    connect(&action, &QAction::toggled, this, [this, which, &action](bool on) {
        if (action.isEnabled())
            store_.change([which, on](Settings& s) { s.set(which, on); });
    });
}

// Kept only once the rider turns it: until then it follows the screen reader.
void RiderSettings::keepAnnouncing(BoardContextMenu& menu)
{
    if (const std::optional<bool> chosen = store_.settings().announceNarration)
        menu.chooseAnnouncing(*chosen);
    connect(&menu.announceNarration(), &QAction::triggered, this,
            [this](bool on) { store_.change([on](Settings& s) { s.announceNarration = on; }); });
}

void RiderSettings::colourCommandRan(MenuId command)
{
    const extras::ColourCommand* colour = extras::colourCommand(command);
    if (colour == nullptr || !std::exchange(colourChosen_, false))
        return;
    const auto i = static_cast<std::size_t>(colour - extras::kColourCommands.data());
    const Colour now = extras::colourOf(session_.form().board(), *colour);
    store_.change([i, now](Settings& s) { s.colours[i] = now; });
}

bool RiderSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == session_.window().windowHandle()) {
        openCompanionIfTheBoardShows();
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer& shown = watched == &session_.window() ? boardShown_ : companionShown_;
    if (event->type() == QEvent::Show)
        shown.start();
    else if (event->type() == QEvent::Move && shown.isValid() && shown.elapsed() >= kPlacingMs && placesWindows())
        placesAtRest_.start();
    else if (event->type() == QEvent::Close && watched != &session_.window())
        store_.change([](Settings& s) { s.set(Switch::CompanionOpen, false); });
    return QObject::eventFilter(watched, event);
}

void RiderSettings::writePlaces()
{
    const settings::Position board = positionOf(session_.window());
    const bool companion = session_.hasCompanion() && session_.companion().isVisible();
    const settings::Position beside = companion ? positionOf(session_.companion()) : settings::Position{};
    store_.change([&](Settings& s) {
        s.setPlace(Place::Board, board);
        if (companion)
            s.setPlace(Place::Companion, beside);
    });
}

}  // namespace orvenna::desktop
