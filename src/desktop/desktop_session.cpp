#include "desktop/desktop_session.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "all_handlers.h"
#include "desktop/board_widget.h"
#include "desktop/form_driver.h"
#include "desktop/form_menus.h"
#include "desktop/main_window.h"

namespace orvenna::desktop {

namespace {
std::uint32_t freshSeed()
{
    return std::random_device{}();
}

void warnOnStderr(std::string_view text)
{
    std::fprintf(stderr, "orvenna: %.*s\n", static_cast<int>(text.size()), text.data());
}
}  // namespace

DesktopSession::DesktopSession(const Options& options, QtSoundPlayer::Setup sound)
    : pace_(monotonicSource_, options.rate, warnOnStderr),
      localClock_(options.clockStart, options.rate, pace_.clock()),
      random_(freshSeed()),
      sound_(std::move(sound)),
      platform_{pace_.clock(), localClock_, random_, sound_, colourDialog_, messageBox_, *this},
      form_(platform_, allHandlers()),
      window_(std::make_unique<MainWindow>(form_.board())),
      driver_(std::make_unique<FormDriver>(form_, pace_, [this](const std::vector<ControlRef>& changed) {
          window_->refresh(changed);
      }))
{
    colourDialog_.setOwner(window_.get());
    messageBox_.setOwner(window_.get());

    FormDriver* driver = driver_.get();
    BoardWidget& board = window_->boardWidget();
    QObject::connect(&board, &BoardWidget::buttonClicked, driver, &FormDriver::clickButton);
    QObject::connect(&board, &BoardWidget::clickedAt, driver, &FormDriver::clickAt);
    QObject::connect(&window_->menus(), &FormMenus::opened, driver, &FormDriver::chooseMenu);
    QObject::connect(&window_->menus(), &FormMenus::chosen, driver, &FormDriver::chooseMenu);
    QObject::connect(window_.get(), &MainWindow::closeRequested, driver, &FormDriver::closeWindow);
}

DesktopSession::~DesktopSession() = default;

void DesktopSession::start()
{
    driver_->open();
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
