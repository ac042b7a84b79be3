#pragma once

#include <memory>

#include "board/form.h"
#include "desktop/desktop_clock.h"
#include "desktop/options.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_sound_player.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna::desktop {

class FormDriver;
class MainWindow;

// One run of the program: the Qt platform, the form and its window, wired up.
class DesktopSession final : private platform::Shell {
public:
    explicit DesktopSession(const Options& options,
                            QtSoundPlayer::Setup sound = QtSoundPlayer::desktopSetup());
    ~DesktopSession() override;

    // Opens the form and shows the window with the focus on its first button.
    void start();

    Form& form() { return form_; }
    MainWindow& window() { return *window_; }
    FormDriver& driver() { return *driver_; }

private:
    void popUpMenu(MenuId menu) override;
    void endProgram() override;

    QtMonotonicSource monotonicSource_;
    WallClockDriver pace_;
    DesktopLocalClock localClock_;
    platform::SeededRandom random_;
    QtSoundPlayer sound_;
    QtColourDialog colourDialog_;
    QtMessageBox messageBox_;
    platform::Platform platform_;
    Form form_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<FormDriver> driver_;
};

}  // namespace orvenna::desktop
