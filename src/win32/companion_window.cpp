/*
 * Drives a top-level window that shows one of two pages, the list of trains or the ride of the
 * chosen one, depending on whether companion::rideMoment finds a moment in the form and the log. A
 * timer leads through handle to refresh, which first gives the reminders that are due and then,
 * while the window is shown, brings the page up to date. A chosen train goes out through
 * chooseTrain_, the rider's settings through store_.change. Closing only hides the window, which
 * lives as long as the object, so the timer can run on for the reminders.
 */
#include "win32/companion_window.h"

#include <algorithm>

#include "companion/ride_position.h"
#include "win32/train_icon.h"
#include "win32/wide_text.h"
#include "win32/window_controls.h"

namespace orvenna::win32 {

namespace {

// frameOf computes the frame from these same two styles, so a style set anywhere else would make
// its sizes wrong.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;
constexpr UINT_PTR kTickTimer = 1;
// Often enough for a countdown in seconds at the fastest rate the eye can follow.
constexpr UINT kTickMs = 100;
constexpr UINT kTrayMessage = WM_APP + 3;

// IsChild holds for descendants at any depth, so a control inside another control counts too.
bool within(HWND window, HWND control) { return control == window || IsChild(window, control); }

void registerClass(HICON icon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;  // until the companion is made; see the constructor
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system brush, which needs no deleting.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = CompanionWindow::kClassName;
    RegisterClassExW(&windowClass);
}

}  // namespace

// A window of its own, not owned by the board: under wine a window that owns
// another does not become topmost, and the rider may want either in front.
HWND CompanionWindow::createWindow(CompanionWindow* self)
{
    // This runs inside the constructor's initialiser list: icon_ and language_ are declared before
    // window_ and are set by now, while the fonts, the pages and the notifier are not yet made and
    // must not be touched here.
    registerClass(self->icon_);
    HWND window = CreateWindowExW(kExStyle, kClassName, widen(companion::captions(self->language_).windowTitle).c_str(),
                                  kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    // From here on windowProc gets the messages, but it passes them to DefWindowProcW until the
    // constructor stores the object in GWLP_USERDATA.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    return window;
}

// The members are made in the order of their declaration: the icon before the window whose class
// uses it, and the window before the pages and the notifier, which take its handle. In the body
// the fonts come first, since the pages and every measurement need them, and the reminders are set
// before the icon and the timer that depend on them.
CompanionWindow::CompanionWindow(HWND board, const Form& form, const companion::NarrationLog& log,
                                 companion::Language language, settings::SettingsStore& store,
                                 std::function<void(MenuId)> chooseTrain)
    : board_(board),
      form_(form),
      log_(log),
      language_(language),
      store_(store),
      chooseTrain_(std::move(chooseTrain)),
      icon_(trainIcon(GetSystemMetrics(SM_CXSMICON))),
      window_(createWindow(this)),
      choice_(window_),
      ride_(window_),
      notifier_(window_, kTrayMessage, icon_)
{
    // Its messages come here only now that every part of it is made.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Nothing may resize the window before this line, because WM_SIZE leads to layOut, which reads
    // fonts_.
    showFonts(static_cast<int>(GetDpiForWindow(board)));
    choice_.showLanguage(language_, fonts_->defaultFont(), fonts_->boldDefaultFont());
    ride_.showLanguage(language_, fonts_->defaultFont(), fonts_->boldDefaultFont());
    const settings::Settings& kept = store_.settings();
    ride_.setReminders(kept.reminders.value_or(false), kept.reminderMinutes.value_or(companion::kDefaultReminderMinutes));
    if (const auto& at = kept.place(settings::Place::Companion)) {
        // A small patch at the saved corner stands for the whole window. If no monitor shows any
        // of it, say x is -2000 and the only monitor starts at 0, the saved place is dropped and
        // placed_ stays false, so that open picks a place beside the board.
        const RECT grip{at->x, at->y, at->x + 64, at->y + 16};
        if (MonitorFromRect(&grip, MONITOR_DEFAULTTONULL) != nullptr) {
            SetWindowPos(window_, nullptr, at->x, at->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            placed_ = true;
        }
    }
    showMoment();
    // Without a ride showMoment has not called showPage, as showsRide_ starts false; this call
    // sets the visibility of both pages in either case.
    showPage(showsRide_);
    const SIZE frame = frameOf(wantedClient());
    SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    showReminderIcon();
    keepTicking();
}

CompanionWindow::~CompanionWindow()
{
    // DestroyWindow sends messages of its own; with the pointer cleared they go to DefWindowProcW
    // and not to an object that is being taken apart.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    // The icon goes while the window it reports to and its image still exist.
    notifier_.hide();
    DestroyWindow(window_);
    DestroyIcon(icon_);
}

// Replacing fonts_ deletes the fonts of the old object, so each caller hands the new ones to both
// pages through their showLanguage straight afterwards.
void CompanionWindow::showFonts(int dpi)
{
    fonts_ = std::make_unique<GdiFonts>(dpi, language_);
}

// The page with a margin of one text line on every side, as layOut takes it off again: a page of
// 300 by 200 with a line height of 16 wants 332 by 232.
SIZE CompanionWindow::wantedClient() const
{
    const int margin = lineHeight(fonts_->defaultFont());
    const SIZE page = showsRide_ ? ride_.wantedSize() : choice_.wantedSize();
    return {page.cx + 2 * margin, page.cy + 2 * margin};
}

// The adjusted rectangle grows outwards from the client area, so its left and top turn negative
// and the size is the difference of the edges: a client width of 332 with 8 pixels of border a
// side gives -8 to 340, which is 348.
SIZE CompanionWindow::frameOf(SIZE client) const
{
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, GetDpiForWindow(window_));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Only the page in view is laid out, which is why showPage calls this again after a switch.
void CompanionWindow::layOut()
{
    RECT client;
    GetClientRect(window_, &client);
    const int margin = lineHeight(fonts_->defaultFont());
    InflateRect(&client, -margin, -margin);
    if (showsRide_)
        ride_.layOut(client);
    else
        choice_.layOut(client);
    InvalidateRect(window_, nullptr, TRUE);
}

// Right of the board, left of it or below it, in the first of these spaces of
// the board's monitor that holds the whole window; else over the board's right part.
RECT CompanionWindow::placeBeside() const
{
    RECT board, now;
    GetWindowRect(board_, &board);
    GetWindowRect(window_, &now);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(board_, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar.
    const RECT& room = monitor.rcWork;
    const int width = now.right - now.left, height = now.bottom - now.top;
    const int gap = lineHeight(fonts_->defaultFont()) / 2;
    // When the window is taller than the room, room.bottom - height lies above room.top; the inner
    // max keeps the bounds in the order std::clamp requires, and the window then starts at the top
    // of the room.
    const int top = std::clamp<int>(board.top, room.top, std::max<int>(room.top, room.bottom - height));
    const int left = std::clamp<int>(board.left, room.left, std::max<int>(room.left, room.right - width));
    // With the board's right edge at 800, a gap of 8 and a width of 400, the first candidate runs
    // from 808 to 1208 and fits a room that ends at 1280. With that edge at 1000 it would end at
    // 1408, and the space to the left is tried next.
    const RECT candidates[] = {
        {board.right + gap, top, board.right + gap + width, top + height},
        {board.left - gap - width, top, board.left - gap, top + height},
        {left, board.bottom + gap, left + width, board.bottom + gap + height},
    };
    for (const RECT& candidate : candidates)
        if (candidate.left >= room.left && candidate.right <= room.right && candidate.top >= room.top &&
            candidate.bottom <= room.bottom)
            return candidate;
    const int x = std::max<int>(room.left, room.right - width);
    return {x, top, x + width, top + height};
}

void CompanionWindow::open()
{
    // A hidden window is not kept up to date by refresh, and a change of page here may resize it,
    // so this comes before placeBeside measures it.
    showMoment();
    if (!placed_) {
        const RECT at = placeBeside();
        SetWindowPos(window_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        placed_ = true;
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    // The remembered control may sit on the page that has since been hidden; then the first
    // control of the present page gets the keyboard.
    SetFocus(focused_ != nullptr && IsWindowVisible(focused_)
                 ? focused_
                 : (showsRide_ ? ride_.firstControl() : choice_.firstControl()));
    keepTicking();
    store_.change([](settings::Settings& s) { s.set(settings::Switch::CompanionOpen, true); });
}

void CompanionWindow::close()
{
    if (!isOpen())
        return;
    // Asked before hiding, since hiding the active window makes another one active.
    const bool active = GetForegroundWindow() == window_;
    ShowWindow(window_, SW_HIDE);
    if (active)
        SetForegroundWindow(board_);  // the keyboard goes back to the board
    keepTicking();
    store_.change([](settings::Settings& s) { s.set(settings::Switch::CompanionOpen, false); });
}

// Sets the visibility even when the page stays the same, which the constructor relies on; the
// resizing and the focus are only for a real change.
void CompanionWindow::showPage(bool ride)
{
    const bool changed = ride != showsRide_;
    showsRide_ = ride;
    choice_.setVisible(!ride);
    ride_.setVisible(ride);
    if (!changed)
        return;
    // The ride shows more than the choice did.
    RECT frame;
    GetWindowRect(window_, &frame);
    const SIZE wanted = frameOf(wantedClient());
    // Each side grows if it must and never shrinks: a wanted 500 by 400 in a window of 600 by 300
    // gives 600 by 400.
    SetWindowPos(window_, nullptr, 0, 0, std::max<int>(wanted.cx, frame.right - frame.left),
                 std::max<int>(wanted.cy, frame.bottom - frame.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // No WM_SIZE comes when the size stayed the same, yet the new page still has to be laid out.
    layOut();
    // The control that had the focus may just have been hidden. A window that is not active leaves
    // the keyboard where it is.
    if (GetActiveWindow() == window_)
        SetFocus(ride ? ride_.firstControl() : choice_.firstControl());
}

void CompanionWindow::refresh()
{
    // Reminders come before the test of isOpen, so they are given while the window is hidden too.
    if (const std::optional<companion::RideMoment> moment = companion::rideMoment(form_, log_))
        remind(*moment);
    if (isOpen())
        showMoment();  // else brought up to date as it opens
}

void CompanionWindow::showMoment()
{
    const std::optional<companion::RideMoment> moment = companion::rideMoment(form_, log_);
    if (moment) {
        ride_.showAt(*moment, log_.rides());
        if (!showsRide_)
            showPage(true);
    } else {
        choice_.showAt(companion::secondOfDay(form_.localTime()));
        if (showsRide_)
            showPage(false);
    }
}

void CompanionWindow::keepOnTop(bool on)
{
    SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CompanionWindow::showLanguage(companion::Language language)
{
    if (language == language_)
        return;
    language_ = language;
    showFonts(static_cast<int>(GetDpiForWindow(window_)));
    SetWindowTextW(window_, widen(companion::captions(language).windowTitle).c_str());
    choice_.showLanguage(language, fonts_->defaultFont(), fonts_->boldDefaultFont());
    ride_.showLanguage(language, fonts_->defaultFont(), fonts_->boldDefaultFont());
    notifier_.hide();  // shown again with its tip in the language
    showReminderIcon();
    showMoment();
    layOut();
}

// Meant for the message loop: after true the message is dealt with and must not be translated or
// dispatched again.
bool CompanionWindow::translateKey(MSG& message)
{
    if (!within(window_, message.hwnd))
        return false;
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        close();
        return true;
    }
    // The log is a multiline edit control, which would keep the Tab key.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        // GetKeyState is negative while Shift is held, which makes the search go backwards.
        if (HWND next = GetNextDlgTabItem(window_, GetFocus(), GetKeyState(VK_SHIFT) < 0))
            SetFocus(next);
        return true;
    }
    // For Enter this asks the window for its default button through DM_GETDEFID, which handle
    // answers.
    return IsDialogMessageW(window_, &message) != FALSE;
}

void CompanionWindow::chooseSelected()
{
    if (const std::optional<MenuId> train = choice_.selectedTrain()) {
        chooseTrain_(*train);
        // Shows the outcome at once instead of at the next tick.
        refresh();
    }
}

// The result matters for custom drawing, where it tells the list view how to go on; the other
// notifications handled here get 0.
LRESULT CompanionWindow::notified(NMHDR& header)
{
    const UINT id = static_cast<UINT>(header.idFrom);
    if (header.code == NM_CUSTOMDRAW) {
        // The NMHDR is the first part of the larger structure that the list view sends with this
        // code, so the cast holds only under NM_CUSTOMDRAW.
        auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
        if (id == TrainChoiceView::kTrainsId)
            return choice_.customDraw(draw);
        if (id == RideView::kTimetableId)
            return ride_.customDraw(draw);
    } else if (header.code == LVN_ITEMCHANGED) {
        if (id == TrainChoiceView::kTrainsId)
            choice_.selectionChanged();
        else if (id == RideView::kTimetableId)
            ride_.timetableSelectionChanged();
    } else if (header.code == LVN_ITEMACTIVATE && id == TrainChoiceView::kTrainsId) {
        chooseSelected();
    }
    return 0;
}

// The notification area's icon is there while reminders are on; the rider
// learns at once when it cannot be.
void CompanionWindow::showReminderIcon()
{
    if (!ride_.remindersOn())
        notifier_.hide();
    else if (!notifier_.show(companion::captions(language_).windowTitle))
        ride_.showRemindersUnavailable();
}

void CompanionWindow::remindersChanged()
{
    showReminderIcon();
    const bool on = ride_.remindersOn();
    const int minutes = ride_.reminderMinutes();
    store_.change([on, minutes](settings::Settings& s) {
        s.reminders = on;
        s.reminderMinutes = minutes;
    });
    keepTicking();
    if (showsRide_)
        layOut();  // the line that says they cannot be shown
}

void CompanionWindow::remind(const companion::RideMoment& moment)
{
    if (!ride_.remindersOn())
        return;
    const companion::Timetable& stops = companion::timetable(moment.train);
    for (const companion::Reminder& r : reminders_.due(stops, moment.running, moment.secondOfDay,
                                                       ride_.reminderMinutes(), ride_.reminderStop(), moment.ride))
        if (!notifier_.notify(companion::reminderTitle(moment.train, language_),
                              companion::reminderText(r, stops, language_)))
            ride_.showRemindersUnavailable();
}

// To be called after each change of visibility or of the reminders. ticking_ keeps a running timer
// from being set again, which would restart its interval.
void CompanionWindow::keepTicking()
{
    const bool wanted = isOpen() || ride_.remindersOn();
    if (wanted && !ticking_)
        SetTimer(window_, kTickTimer, kTickMs, nullptr);
    else if (!wanted && ticking_)
        KillTimer(window_, kTickTimer);
    ticking_ = wanted;
}

// Stores the outer frame's corner in screen coordinates, the form in which the constructor hands
// it back to SetWindowPos. It runs at the end of a drag, so places the program picks itself are
// not stored.
void CompanionWindow::keepPlace()
{
    RECT frame;
    GetWindowRect(window_, &frame);
    store_.change([&frame](settings::Settings& s) {
        s.setPlace(settings::Place::Companion, {frame.left, frame.top});
    });
}

LRESULT CALLBACK CompanionWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<CompanionWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CompanionWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kTickTimer)
            refresh();
        return 0;
    case WM_SIZE:
        layOut();
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case TrainChoiceView::kChooseId:
        // Enter arrives as IDOK when there is no default button; on the ride's page it does
        // nothing.
        case IDOK:
            if (!showsRide_)
                chooseSelected();
            break;
        case IDCANCEL: close(); break;
        case RideView::kRemindMeId:
            if (HIWORD(wParam) == BN_CLICKED)
                remindersChanged();
            break;
        case RideView::kMinutesId:
            // An edit control sends EN_CHANGE for a text set by code as well; while it is not
            // visible, as in the constructor, such a change is not taken for the rider's.
            if (HIWORD(wParam) == EN_CHANGE && IsWindowVisible(ride_.minutes()))
                remindersChanged();
            break;
        default: break;
        }
        return 0;
    case DM_GETDEFID:
        return showsRide_ ? 0 : MAKELONG(TrainChoiceView::kChooseId, DC_HASDEFID);
    case WM_NOTIFY:
        return notified(*reinterpret_cast<NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
        // The log is read-only, yet a text to read: on the window colour, as the timetable.
        if (reinterpret_cast<HWND>(lParam) == ride_.log()) {
            // The text colours cover only the characters' cells and the returned brush the rest,
            // so both use the window colour.
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case kTrayMessage:
        switch (LOWORD(lParam)) {
        case NIN_SELECT:
        case NIN_KEYSELECT:
        case NIN_BALLOONUSERCLICK:
        case WM_LBUTTONUP: open(); break;
        default: break;
        }
        return 0;
    case WM_ACTIVATE:
        // A window that comes back gives the keyboard back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (IsChild(window_, GetFocus()))
                focused_ = GetFocus();
        } else if (focused_ != nullptr && IsWindowVisible(focused_)) {
            SetFocus(focused_);
            // DefWindowProcW would move the focus to the window itself.
            return 0;
        }
        break;
    case WM_EXITSIZEMOVE:
        keepPlace();
        return 0;
    case WM_DPICHANGED: {
        // New fonts come before the new size, because SetWindowPos sends WM_SIZE and layOut
        // measures with them.
        showFonts(HIWORD(wParam));
        choice_.showLanguage(language_, fonts_->defaultFont(), fonts_->boldDefaultFont());
        ride_.showLanguage(language_, fonts_->defaultFont(), fonts_->boldDefaultFont());
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        showMoment();
        layOut();
        return 0;
    }
    case WM_CLOSE:
        // Handled here because DefWindowProcW would destroy the window.
        close();
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace orvenna::win32
