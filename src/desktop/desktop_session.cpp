#include "desktop/desktop_session.h"

#include <QAction>

#include <random>

#include "all_handlers.h"
#include "desktop/board_context_menu.h"
#include "desktop/board_widget.h"
#include "desktop/companion_window.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"
#include "options/window_warning.h"
#include "trace/live_trace.h"

namespace orvenna::desktop {

namespace {
std::uint32_t freshSeed()
{
    return std::random_device{}();
}

std::optional<QTime> startTime(const std::optional<platform::LocalTime>& start)
{
    if (!start)
        return std::nullopt;
    return QTime(start->hour, start->minute, start->second);
}
}  // namespace

DesktopSession::DesktopSession(const Options& options, QtSoundPlayer::Setup sound, TraceFile* trace)
    : pace_(monotonicSource_, options.rate, options::warnOnStderr),
      localClock_(startTime(options.clockStart), options.rate, pace_.clock()),
      random_(freshSeed()),
      sound_(std::move(sound)),
      platform_{pace_.clock(), localClock_, random_, sound_, colourDialog_, messageBox_, *this},
      form_(platform_, allHandlers(), options.language),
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
            *trace, [this](std::int64_t monotonicMs) { return localClock_.dayAt(monotonicMs); }, options::warnOnStderr);
        narrations_.passOnTo(trace_.get());
    }
    form_.setObserver(&narrations_);
    colourDialog_.setOwner(window_.get());
    messageBox_.setOwner(window_.get());

    FormDriver* driver = driver_.get();
    BoardWidget& board = window_->boardWidget();
    QObject::connect(&board, &BoardWidget::buttonClicked, driver, &FormDriver::clickButton);
    QObject::connect(&board, &BoardWidget::clickedAt, driver, &FormDriver::clickAt);
    QObject::connect(&window_->menus(), &FormMenus::opened, driver, &FormDriver::chooseMenu);
    QObject::connect(&window_->menus(), &FormMenus::chosen, driver, &FormDriver::chooseMenu);
    QObject::connect(window_.get(), &MainWindow::closeRequested, driver, &FormDriver::closeWindow);
    board.setNarrationAnnounced(boardMenu_->announceNarration().isChecked());
    QObject::connect(&boardMenu_->announceNarration(), &QAction::toggled, &board, &BoardWidget::setNarrationAnnounced);
    QObject::connect(boardMenu_, &BoardContextMenu::companionRequested, window_.get(),
                     [this] { companion().open(window_->boardWidget()); });
}

CompanionWindow& DesktopSession::companion()
{
    if (companion_ == nullptr) {
        companion_ = new CompanionWindow(form_, narrations_, language_, window_.get());
        // A train chosen in the companion is the same menu command as on the board.
        QObject::connect(companion_, &CompanionWindow::trainChosen, driver_.get(), &FormDriver::chooseMenu);
        QObject::connect(companion_, &CompanionWindow::trainChosen, companion_, &CompanionWindow::refresh);
    }
    return *companion_;
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::start()
{
    driver_->open(train_);
    window_->show();
    window_->giveInitialFocus();
}

void DesktopSession::popUpMenu(MenuId menu)
{
    window_->menus().popUp(menu);
}

void DesktopSession::endProgram()
{
    window_->endProgram();
}

}  // namespace orvenna::desktop
