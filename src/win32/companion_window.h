#pragma once

#include "win32/windows_api.h"

#include <functional>
#include <memory>
#include <optional>

#include "board/form.h"
#include "companion/companion_texts.h"
#include "companion/narration_log.h"
#include "companion/reminders.h"
#include "companion/ride_moment.h"
#include "settings/settings_store.h"
#include "win32/gdi_fonts.h"
#include "win32/ride_view.h"
#include "win32/train_choice_view.h"
#include "win32/tray_notifier.h"

namespace orvenna::win32 {

// The ride's companion beside the board: the trains to choose
// from until one is chosen, then that train's ride. It reads the form and the
// log by the program's own clock, so that --clock and --rate apply, and
// follows them while it is shown, or while reminders are on. The rider's
// choices in it (open or closed, its place, the reminders) go to the store.
class CompanionWindow {
public:
    static constexpr const wchar_t* kClassName = L"OrvennaCompanion";

    CompanionWindow(HWND board, const Form& form, const companion::NarrationLog& log, companion::Language language,
                    settings::SettingsStore& store, std::function<void(MenuId)> chooseTrain);
    ~CompanionWindow();
    CompanionWindow(const CompanionWindow&) = delete;
    CompanionWindow& operator=(const CompanionWindow&) = delete;

    HWND handle() const { return window_; }
    // Shows it, beside the board the first time unless the rider left it
    // somewhere before, and gives it the keyboard.
    void open();
    // Hides it as the rider closes it; reminders go on.
    void close();
    bool isOpen() const { return IsWindowVisible(window_) != FALSE; }
    // Brings every part up to the present.
    void refresh();
    // Above every other window, or back among them.
    void keepOnTop(bool on);
    void showLanguage(companion::Language language);
    // The companion's own keys, for a message to it or its controls: Tab and
    // Shift+Tab through its controls, Enter for its default button, Escape to
    // close it. True when the message was one of them and is done with.
    bool translateKey(MSG& message);

    bool showsRide() const { return showsRide_; }
    const TrainChoiceView& choice() const { return choice_; }
    const RideView& ride() const { return ride_; }
    const TrayNotifier& notifier() const { return notifier_; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static HWND createWindow(CompanionWindow* self);

    void showFonts(int dpi);
    SIZE wantedClient() const;
    SIZE frameOf(SIZE client) const;
    void layOut();
    RECT placeBeside() const;
    // Shows the moment in the page it needs.
    void showMoment();
    void showPage(bool ride);
    void chooseSelected();
    LRESULT notified(NMHDR& header);
    void showReminderIcon();
    // The rider turned reminders on or off or changed their minutes.
    void remindersChanged();
    void remind(const companion::RideMoment& moment);
    void keepTicking();
    void keepPlace();

    HWND board_;
    const Form& form_;
    const companion::NarrationLog& log_;
    companion::Language language_;
    settings::SettingsStore& store_;
    std::function<void(MenuId)> chooseTrain_;
    HICON icon_;
    HWND window_;
    std::unique_ptr<GdiFonts> fonts_;
    TrainChoiceView choice_;
    RideView ride_;
    TrayNotifier notifier_;
    companion::ReminderClock reminders_;
    bool showsRide_ = false;
    bool placed_ = false;
    bool ticking_ = false;
    HWND focused_ = nullptr;  // the control that gets the keyboard back when the window is activated
};

}  // namespace orvenna::win32
