#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "board/form.h"
#include "companion/narration_log.h"
#include "desktop/desktop_clock.h"
#include "desktop/qt_dialogs.h"
#include "desktop/qt_sound_player.h"
#include "options/window_options.h"
#include "settings/settings_store.h"
#include "wall_clock/wall_clock_driver.h"

namespace orvenna::desktop {

using Options = options::WindowOptions;

class BoardContextMenu;
class CompanionWindow;
class FormDriver;
class MainWindow;
class RiderSettings;

// One run of the program: the Qt platform, the form and its window, wired up.
// With a trace stream, every handler run is written to it as it ends.
class DesktopSession final : private platform::Shell {
public:
    explicit DesktopSession(const Options& options,
                            QtSoundPlayer::Setup sound = QtSoundPlayer::desktopSetup(),
                            std::ostream* trace = nullptr);
    ~DesktopSession() override;

    // The rider's settings, read already, which the session follows from its
    // start and writes as the rider changes them; without, the settings live
    // for this run only. Before start().
    void keepSettingsIn(settings::SettingsStore& store) { store_ = &store; }

    // Opens the form, chooses the train of the options if any, puts the
    // rider's settings in force, and shows the window with the focus on its
    // first button.
    void start();

    // Shows every text of both windows in the language from now on; the ride
    // goes on as it was.
    void setLanguage(language::Language language);
    language::Language language() const { return language_; }
    // The colours of the colour menu's commands back to the design's.
    void restoreDesignColours();

    Form& form() { return form_; }
    MainWindow& window() { return *window_; }
    FormDriver& driver() { return *driver_; }
    BoardContextMenu& boardMenu() { return *boardMenu_; }
    // The companion window, made when it is first wanted: most rides never open it.
    CompanionWindow& companion();
    bool hasCompanion() const { return companion_ != nullptr; }
    QtColourDialog& colourDialog() { return colourDialog_; }
    settings::SettingsStore& settingsStore() { return *store_; }
    const companion::NarrationLog& narrations() const { return narrations_; }

private:
    void popUpMenu(MenuId menu) override;
    void markChimeInForce();
    void showHelp(bool about);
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
    settings::SettingsStore ownStore_;
    settings::SettingsStore* store_ = &ownStore_;
    std::unique_ptr<RiderSettings> rider_;
};

}  // namespace orvenna::desktop
