#pragma once

#include <memory>
#include <optional>

#include "board/form.h"
#include "companion/narration_log.h"
#include "desktop/desktop_clock.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_sound_player.h"
#include "options/window_options.h"
#include "trace/trace_file.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna::desktop {

using Options = options::WindowOptions;

class BoardContextMenu;
class CompanionWindow;
class FormDriver;
class MainWindow;

// One run of the program: the Qt platform, the form and its window, wired up.
// With a trace file, every handler run is written to it as it ends.
class DesktopSession final : private platform::Shell {
public:
    explicit DesktopSession(const Options& options,
                            QtSoundPlayer::Setup sound = QtSoundPlayer::desktopSetup(),
                            TraceFile* trace = nullptr);
    ~DesktopSession() override;

    // Opens the form, chooses the train of the options if any, and shows the
    // window with the focus on its first button.
    void start();

    Form& form() { return form_; }
    MainWindow& window() { return *window_; }
    FormDriver& driver() { return *driver_; }
    BoardContextMenu& boardMenu() { return *boardMenu_; }
    // The companion window, made when it is first wanted: most rides never open it.
    CompanionWindow& companion();
    const companion::NarrationLog& narrations() const { return narrations_; }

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
    companion::NarrationLog narrations_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<FormDriver> driver_;
    BoardContextMenu* boardMenu_;     // owned by the window
    CompanionWindow* companion_ = nullptr;  // owned by the window
    language::Language language_;
    std::optional<MenuId> train_;
    std::unique_ptr<RunObserver> trace_;
};

}  // namespace orvenna::desktop
