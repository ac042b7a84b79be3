/*
 * Builds the clocks, sound, dialogs, form and window of one run and joins them by signals. Clicks
 * and menu choices reach the form through the driver, which hands the changed controls back to the
 * window. The rider's settings are put in force in two steps around the first showing in start().
 * The companion is made on demand and made anew for a change of language, so its pointer may be
 * null and must not be kept across such a change.
 */
#include "desktop/desktop_session.h"

#include <QAction>
#include <QApplication>
#include <QDate>

#include <algorithm>
#include <random>

#include "all_handlers.h"
#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/fonts.h"
#include "desktop/help_boxes.h"
#include "desktop/install_paths.h"
#include "desktop/qt_translations.h"
#include "desktop/rider_settings.h"
#include "desktop/window_system_abilities.h"
#include "extras/colour_settings.h"
#include "extras/departure_chime.h"
#include "journey/trains.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "options/shown_input.h"
#include "options/window_warning.h"
#include "trace/live_trace.h"

namespace orvenna::desktop {

namespace {
std::uint32_t freshSeed()
{
    return std::random_device{}();
}

// The system's date, even where the options give another time of day to start from.
std::chrono::year_month_day today()
{
    const QDate date = QDate::currentDate();
    return std::chrono::year_month_day(std::chrono::year(date.year()),
                                       std::chrono::month(static_cast<unsigned>(date.month())),
                                       std::chrono::day(static_cast<unsigned>(date.day())));
}

// An empty start stays empty, and DesktopLocalClock then begins at the system's time.
std::optional<QTime> startTime(const std::optional<platform::LocalTime>& start)
{
    if (!start)
        return std::nullopt;
    return QTime(start->hour, start->minute, start->second);
}
}  // namespace

// Members are initialized in the header's order, and many take earlier ones: the clock needs
// pace_, the form needs platform_, the board menu needs the window. Moving a declaration there can
// hand out a member not yet made. platform_ receives the session itself before window_ exists, so
// nothing may call popUpMenu() or endProgram() until the window is made.
DesktopSession::DesktopSession(const Options& options, QtSoundPlayer::Setup sound, std::ostream* trace)
    : pace_(monotonicSource_, options.rate, options::warnOnStderr),
      localClock_(startTime(options.clockStart), options.rate, pace_.clock()),
      random_(freshSeed()),
      sound_(std::move(sound)),
      platform_{pace_.clock(), localClock_, random_, sound_, colourDialog_, messageBox_, *this},
      form_(platform_, allHandlers(), options.language),
      narrations_([this](std::int64_t ms) { return localClock_.dayAt(ms); }, today()),
      window_(std::make_unique<MainWindow>(form_.board())),
      driver_(std::make_unique<FormDriver>(form_, pace_, [this](const std::vector<ControlRef>& changed) {
          window_->refresh(changed);
      })),
      boardMenu_(new BoardContextMenu(*window_, window_->boardWidget(), options.language)),
      language_(options.language),
      train_(options.train)
{
    if (trace != nullptr) {
        trace_ = std::make_unique<LiveTrace>(
            *trace, options.traceFile ? shownName(*options.traceFile) : "the trace",
            [this](std::int64_t monotonicMs) { return localClock_.dayAt(monotonicMs); }, options::warnOnStderr);
        narrations_.passOnTo(trace_.get());
    }
    // The form gets one observer here, narrations_; the trace hears of the runs through it.
    form_.setObserver(&narrations_);
    // The dialogs are made before the window, so they learn their owner only now.
    colourDialog_.setOwner(window_.get());
    messageBox_.setOwner(window_.get());

    FormDriver* driver = driver_.get();
    BoardWidget& board = window_->boardWidget();
    QObject::connect(&board, &BoardWidget::buttonClicked, driver, &FormDriver::clickButton);
    QObject::connect(&board, &BoardWidget::clickedAt, driver, &FormDriver::clickAt);
    QObject::connect(&window_->menus(), &FormMenus::opened, driver, &FormDriver::chooseMenu);
    // Opening a menu and choosing a command go to the same slot, so the form can answer both.
    QObject::connect(&window_->menus(), &FormMenus::chosen, driver, &FormDriver::chooseMenu);
    // A ride sounds as its train leaves each station: the sound plugin is loaded
    // beforehand, not as the train leaves.
    QObject::connect(driver, &FormDriver::menuChosen, &sound_, [this](MenuId menu) {
        if (std::ranges::any_of(journey::trains(), [menu](const journey::Train& t) { return t.command == menu; }))
            sound_.loadBackendSoon();
    });
    QObject::connect(window_.get(), &MainWindow::closeRequested, driver, &FormDriver::closeWindow);
    // toggled comes only with a change, so the action's present state is carried over by hand
    // first.
    board.setNarrationAnnounced(boardMenu_->announceNarration().isChecked());
    QObject::connect(&boardMenu_->announceNarration(), &QAction::toggled, &board, &BoardWidget::setNarrationAnnounced);
    QObject::connect(boardMenu_, &BoardContextMenu::companionRequested, window_.get(),
                     [this] { companion().open(window_->boardWidget()); });
    QObject::connect(boardMenu_, &BoardContextMenu::languageChosen, window_.get(),
                     [this](language::Language chosen) { setLanguage(chosen); });
    QObject::connect(&boardMenu_->restoreColours(), &QAction::triggered, window_.get(),
                     [this] { restoreDesignColours(); });
    QObject::connect(&boardMenu_->howToUse(), &QAction::triggered, window_.get(), [this] { showHelp(false); });
    QObject::connect(&boardMenu_->about(), &QAction::triggered, window_.get(), [this] { showHelp(true); });
    // Connected after the driver's slot for the same signal, so it runs after that slot and reads
    // the form's state as it was left. The call below sets the marks before a menu has been
    // opened.
    QObject::connect(&window_->menus(), &FormMenus::opened, window_.get(), [this] { markChimeInForce(); });
    markChimeInForce();
}

CompanionWindow& DesktopSession::companion()
{
    if (companion_ == nullptr) {
        companion_ = new CompanionWindow(form_, narrations_, language_, window_.get());
        // A train chosen in the companion is the same menu command as on the board.
        QObject::connect(companion_, &CompanionWindow::trainChosen, driver_.get(), &FormDriver::chooseMenu);
        // Qt calls slots in the order they were connected: the driver takes the choice first, then
        // the refresh can show the ride without waiting for the next tick.
        QObject::connect(companion_, &CompanionWindow::trainChosen, companion_, &CompanionWindow::refresh);
        // Always on top keeps both windows on top.
        companion_->keepOnTop(boardMenu_->alwaysOnTop().isChecked());
        QObject::connect(&boardMenu_->alwaysOnTop(), &QAction::toggled, companion_, &CompanionWindow::keepOnTop);
        // rider_ exists from start() on; a companion made anew by setLanguage() after that is
        // watched again through here.
        if (rider_)
            rider_->watch(*companion_);
    }
    return *companion_;
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
DesktopSession::~DesktopSession() = default;

void DesktopSession::start()
{
    driver_->open(train_);
    // The store is handed over at this point, so a later keepSettingsIn() would not reach rider_.
    // The pointer is set before any setting is applied, so that a companion made meanwhile would
    // be watched too.
    rider_ = std::make_unique<RiderSettings>(*this, *store_);
    rider_->applyBeforeShowing();
    window_->show();
    window_->giveInitialFocus();
    rider_->applyAfterShowing();
}

void DesktopSession::setLanguage(language::Language language)
{
    if (language == language_)
        return;
    // Set before the companion is made again below, since companion() builds it in language_.
    language_ = language;
    speakInQtDialogs(*QCoreApplication::instance(), language);
    QApplication::setFont(defaultFont(language));
    driver_->change([language](Form& form) { form.setLanguage(language); });
    window_->boardWidget().showLanguage();
    boardMenu_->showLanguage(language);
    if (companion_ != nullptr) {
        // Made again in the language, where it was and as it was shown.
        const QPoint place = companion_->pos();
        const QSize size = companion_->size();
        const bool shown = companion_->isVisible();
        // The pointer is cleared before the deletion, so that companion() makes a new window
        // instead of returning the deleted one.
        delete std::exchange(companion_, nullptr);
        // placeAt() marks the window as placed, so open() keeps this position instead of seeking
        // one beside the board. pos() and placeAt() both mean the frame's corner, so the window
        // does not shift by its title bar.
        companion().placeAt(place, size);
        if (shown)
            companion().open(window_->boardWidget());
    }
}

void DesktopSession::restoreDesignColours()
{
    driver_->change([](Form& form) { extras::restoreDesignColours(form); });
}

void DesktopSession::markChimeInForce()
{
    const MenuId inForce = extras::chimeCommandInForce(form_.state());
    // Both commands are set each time, so the one no longer in force loses its mark.
    for (MenuId command : {MenuId::mnsign, MenuId::mnnosign})
        window_->menus().check(command, command == inForce);
}

void DesktopSession::showHelp(bool about)
{
    if (!about) {
        showHowToUse(window_.get(), language_);
        return;
    }
    const std::filesystem::path& file = store_->file();
    showAbout(window_.get(), language_, {file.string(), waveDirectory().toStdString(), placesWindows()});
}

// Called through platform_, which holds the session as its Shell, when the form wants a menu
// shown.
void DesktopSession::popUpMenu(MenuId menu)
{
    window_->menus().popUp(menu);
}

void DesktopSession::endProgram()
{
    window_->endProgram();
}

}  // namespace orvenna::desktop
