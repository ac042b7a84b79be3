#pragma once

#include "win32/windows_api.h"

#include <commctrl.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>

#include "all_handlers.h"
#include "board/form.h"
#include "companion/narration_log.h"
#include "options/window_options.h"
#include "settings/settings_store.h"
#include "trace/live_trace.h"
#include "trace/trace_file.h"
#include "wall_clock/wall_clock_driver.h"
#include "win32/board_accessible.h"
#include "win32/board_context_menu.h"
#include "win32/board_menus.h"
#include "win32/board_painter.h"
#include "win32/button_names.h"
#include "win32/com_apartment.h"
#include "win32/companion_window.h"
#include "win32/name_announcer.h"
#include "win32/win32_clocks.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_sound.h"

namespace orvenna::win32 {

using Options = options::WindowOptions;

// One run of the program: the Windows platform, the form, and the window that
// shows the board and hands its events to the form through the wall-clock driver.
class BoardWindow final : private platform::Shell {
public:
    static constexpr const wchar_t* kClassName = L"OrvennaBoard";

    // The settings are those of the store, which the window writes as the
    // rider changes them; without one they live for this run only. Opens the
    // trace file of the options, if any; one that cannot be written leaves
    // traceRefusal() saying why, and no window is made.
    explicit BoardWindow(const Options& options, settings::SettingsStore store = {});
    ~BoardWindow() override;

    const std::string& traceRefusal() const;

    // Opens the form and shows the window with the focus on its first button.
    void open();
    // Opens the window and runs until the program ends; returns the exit status.
    int run();
    // What the window does with a key before the message is dispatched: the
    // board's and the companion's own keys. True when it is done with.
    bool translateKey(MSG& message);
    HWND handle() const { return window_; }
    const Form& form() const { return form_; }
    const settings::SettingsStore& settings() const { return store_; }
    const companion::NarrationLog& narrations() const { return narrations_; }
    // Made as the window opens.
    CompanionWindow& companion() const { return *companion_; }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow();
    void createButtons();
    void createTooltip();
    void showButtonTexts(UINT tooltipMessage);
    void fitToDpi(int dpi, const RECT* suggested);
    void layOutButtons();
    void toggleCompanion();

    template <class Event>
    void deliver(Event&& event);
    void show(const Settled& settled);
    void paint();
    void showTooltipText(NMTTDISPINFOW& request);
    LRESULT accessibleObject(WPARAM wParam, LPARAM lParam);
    void leaveScreenReaders();
    std::optional<LabelId> labelUnderCursor() const;
    // Where a pop-up opens: at the mouse after a click, below the focused
    // button when it was pressed from the keyboard.
    POINT popUpPlace() const;
    void showContextMenu(POINT at);
    void run(ContextCommand command);
    void setLanguage(language::Language language);
    void keepOnTop(bool on);
    void applySettings();
    void colourCommandRan(MenuId command);
    void keepPosition();

    void popUpMenu(MenuId menu) override;
    void endProgram() override;

    ComApartment apartment_;
    PerformanceCounter counter_;
    WallClockDriver pace_;
    WindowsLocalClock localClock_;
    platform::SeededRandom random_;
    WindowsSoundPlayer sound_;
    WindowsColourDialog colourDialog_;
    WindowsMessageBox messageBox_;
    platform::Platform platform_;
    Form form_;
    companion::NarrationLog narrations_;
    std::optional<MenuId> train_;  // chosen as the window opens
    std::unique_ptr<TraceFile> traceFile_;
    std::optional<std::ostream> traceOut_;
    std::unique_ptr<LiveTrace> trace_;

    HWND window_ = nullptr;
    std::array<HWND, kButtonCount> buttons_{};
    HWND focused_ = nullptr;  // the button that gets the focus back when the window is activated
    HWND tooltip_ = nullptr;
    std::optional<LabelId> tooltipLabel_;
    std::wstring tooltipText_;
    std::unique_ptr<BoardPainter> painter_;
    std::unique_ptr<BoardMenus> menus_;
    std::unique_ptr<ButtonNames> buttonNames_;
    std::unique_ptr<NameAnnouncer> announcer_;
    std::unique_ptr<CompanionWindow> companion_;
    BoardAccessible* accessible_ = nullptr;  // made when a screen reader first asks
    std::array<HICON, 2> icons_{};
    bool pressed_ = false;
    bool ending_ = false;
    settings::SettingsStore store_;
    bool onTop_ = false;
    bool colourChosen_ = false;
};

}  // namespace orvenna::win32
