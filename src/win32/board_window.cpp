/*
 * Creates and runs the board's main window: it builds the menus, painter, buttons, tooltip and
 * screen-reader helpers, then turns window messages into events for the form. User events go
 * through deliver, which runs them by way of pace_ and passes the settled result to show; show
 * brings title, menus, picture and announcer up to date and sets the timer for the next wake. The
 * constructor leaves the window hidden, and run opens it and pumps messages until endProgram posts
 * the quit message. Once ending_ is set, deliver and show do nothing, so late events no longer
 * reach the form.
 */
#include "win32/board_window.h"

#include <windowsx.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "board/button_help.h"
#include "board/route_map.h"
#include "companion/companion_texts.h"
#include "companion/help_texts.h"
#include "extras/colour_settings.h"
#include "extras/departure_chime.h"
#include "geometry/board_places.h"
#include "options/exit_status.h"
#include "options/window_warning.h"
#include "win32/train_icon.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

// Without WS_VISIBLE the window starts hidden, and without a sizing frame or maximize box its size
// stays the program's to set. WS_CLIPCHILDREN keeps the copied picture from painting over the
// buttons.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr UINT_PTR kWakeTimer = 1;
// Button i has the control id 100 + i, which WM_COMMAND turns back into the index.
constexpr UINT kFirstButton = 100;
constexpr UINT kPopUpMessage = WM_APP + 1;  // wParam: the top menu to pop up

std::chrono::year_month_day today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return std::chrono::year_month_day(std::chrono::year(now.wYear), std::chrono::month(now.wMonth),
                                       std::chrono::day(now.wDay));
}

// GetKeyState is negative while a key is down. Alt must be up, since AltGr reports itself as Ctrl
// and Alt together and would otherwise set this off while typing.
bool isCtrlT(const MSG& message)
{
    return message.message == WM_KEYDOWN && message.wParam == 'T' && GetKeyState(VK_CONTROL) < 0 &&
           GetKeyState(VK_MENU) >= 0;
}

}  // namespace

BoardWindow::BoardWindow(const Options& options, settings::SettingsStore store)
    : pace_(counter_, options.rate, options::warnOnStderr),
      localClock_(options.clockStart, options.rate, pace_.clock()),
      random_(std::random_device{}()),
      platform_{pace_.clock(), localClock_, random_, sound_, colourDialog_, messageBox_, *this},
      form_(platform_, allHandlers(), options.language),
      narrations_([this](std::int64_t ms) { return localClock_.dayAt(ms); }, today()),
      train_(options.train),
      store_(std::move(store))
{
    // The trace file is opened before anything else, so that a refusal leaves window_ null and no
    // window flashes up. The caller has to look at traceRefusal() before run().
    if (options.traceFile) {
        traceFile_ = std::make_unique<TraceFile>(*options.traceFile);
        if (!traceFile_->refusal().empty())
            return;  // the program ends at once, before any window is made
        traceOut_.emplace(traceFile_.get());
        trace_ = std::make_unique<LiveTrace>(
            *traceOut_, traceFile_->name(), [this](std::int64_t ms) { return localClock_.dayAt(ms); },
            options::warnOnStderr);
        narrations_.passOnTo(trace_.get());
    }
    form_.setObserver(&narrations_);
    createWindow();
}

// Empty when no trace was asked for or its file was accepted. The static string gives the returned
// reference something that outlives the call.
const std::string& BoardWindow::traceRefusal() const
{
    static const std::string none;
    return traceFile_ ? traceFile_->refusal() : none;
}

BoardWindow::~BoardWindow()
{
    // The form stops reporting before the members that listen go away, and the companion goes
    // before the board window it was made with.
    form_.setObserver(nullptr);
    companion_.reset();
    if (window_ != nullptr) {
        // DestroyWindow would destroy the attached menu bar too, which BoardMenus destroys itself,
        // so the bar is taken off first.
        SetMenu(window_, nullptr);
        DestroyWindow(window_);
    }
    for (HICON icon : icons_)
        DestroyIcon(icon);
}

void BoardWindow::createWindow()
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    icons_ = {trainIcon(GetSystemMetrics(SM_CXICON)), trainIcon(GetSystemMetrics(SM_CXSMICON))};
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icons_[0];
    windowClass.hIconSm = icons_[1];
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    // The menus come before the window because the bar is handed to CreateWindowExW.
    menus_ = std::make_unique<BoardMenus>(form_.board());
    // The window's own dpi is known only once it exists, so the system's serves for the first size
    // and fitToDpi corrects it at the end.
    const int dpi = static_cast<int>(GetDpiForSystem());
    painter_ = std::make_unique<BoardPainter>(form_.board(), dpi);
    const PixelPoint origin = clientOrigin(painter_->scale());
    // The frame is worked out from where the client area should lie. The adjustment can push its
    // corner off the screen: a client left of 4 with an 8 pixel border gives -4, which is raised
    // to 0 when the window is made, while the width stays as computed.
    RECT frame{origin.x, origin.y, 0, 0};
    frame.right = frame.left + painter_->clientSize().cx;
    frame.bottom = frame.top + painter_->clientSize().cy;
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, kExStyle, static_cast<UINT>(dpi));
    // The last argument carries this object to windowProc, which picks it up in WM_NCCREATE.
    window_ = CreateWindowExW(kExStyle, kClassName, widen(form_.board().formCaption()).c_str(), kStyle,
                              std::max<LONG>(frame.left, 0), std::max<LONG>(frame.top, 0), frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, menus_->bar(), instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("cannot create the window");
    colourDialog_.setOwner(window_);
    messageBox_.setOwner(window_);
    createButtons();
    createTooltip();
    buttonNames_ = std::make_unique<ButtonNames>(buttons_, form_.translator());
    announcer_ = std::make_unique<NameAnnouncer>(window_, form_.board());
    // Comes last, since it places the buttons and sends messages to the tooltip, which must both
    // exist.
    fitToDpi(static_cast<int>(GetDpiForWindow(window_)), nullptr);
}

// Buttons are created in tab order.
void BoardWindow::createButtons()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        // Made with no size; layOutButtons places them when createWindow calls fitToDpi.
        buttons_[i] = CreateWindowExW(0, WC_BUTTONW, widen(form_.translator().shown(d.caption)).c_str(),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, 0, 0, 0,
                                      window_, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstButton + i)),
                                      instance, nullptr);
        // Each later one lies above the earlier ones, as Command5 above Command4.
        SetWindowPos(buttons_[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void BoardWindow::createTooltip()
{
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    // One tool over the whole board; its text is asked for where the mouse is.
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = 1;
    // The callback text makes the tooltip ask through TTN_GETDISPINFOW each time it needs the
    // words, which showTooltipText answers.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    GetClientRect(window_, &tool.rect);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // A button that says what it does, the scenery buttons without a caption among them.
    showButtonTexts(TTM_ADDTOOLW);
}

// Each button's caption and tooltip in the board's language: the tooltips
// added with TTM_ADDTOOLW, changed with TTM_UPDATETIPTEXTW.
void BoardWindow::showButtonTexts(UINT tooltipMessage)
{
    for (int i = 0; i < kButtonCount; ++i) {
        SetWindowTextW(buttons_[i], widen(form_.translator().shown(buttonDesigns()[i].caption)).c_str());
        const std::string_view help = buttonHelp(static_cast<ButtonId>(i)).tooltip;
        // Buttons without help are passed over both when adding and when updating, so an update
        // finds the tool it names.
        if (help.empty())
            continue;
        std::wstring text = widen(form_.translator().shown(help));
        TTTOOLINFOW button{};
        button.cbSize = sizeof button;
        // With TTF_IDISHWND the tool is the button window itself and uId holds its handle, so no
        // rectangle has to follow the button about.
        button.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        button.hwnd = window_;
        button.uId = reinterpret_cast<UINT_PTR>(buttons_[i]);
        button.lpszText = text.data();
        SendMessageW(tooltip_, tooltipMessage, 0, reinterpret_cast<LPARAM>(&button));
    }
}

void BoardWindow::fitToDpi(int dpi, const RECT* suggested)
{
    // setDpi remakes the fonts and the whole picture, so it runs only for a real change; the rest
    // is needed even at the same dpi, after a language switch for example.
    if (dpi != painter_->scale().dpi)
        painter_->setDpi(dpi);
    layOutButtons();
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(painter_->fonts().defaultFont()), FALSE);

    const SIZE client = painter_->clientSize();
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, kStyle, TRUE, kExStyle, static_cast<UINT>(dpi));
    RECT now;
    GetWindowRect(window_, &now);
    // From a suggested rectangle only the corner is taken. The size comes from the painter's
    // client size, so that window and picture match to the pixel.
    const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
    SetWindowPos(window_, nullptr, at.x, at.y, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps takes height from the client area: give it back.
    RECT got;
    GetClientRect(window_, &got);
    // If 400 pixels of client height were wanted and the wrapped bar leaves 380, the window grows
    // by the missing 20.
    if (got.bottom != client.cy || got.right != client.cx) {
        GetWindowRect(window_, &now);
        SetWindowPos(window_, nullptr, 0, 0, now.right - now.left + client.cx - got.right,
                     now.bottom - now.top + client.cy - got.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = 1;
    // The board's tool has a fixed rectangle, which would otherwise keep the old size and leave
    // part of the board without tips.
    tool.rect = RECT{0, 0, client.cx, client.cy};
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    InvalidateRect(window_, nullptr, FALSE);
}

void BoardWindow::layOutButtons()
{
    for (int i = 0; i < kButtonCount; ++i) {
        const PixelRect r = buttonRect(static_cast<ButtonId>(i), painter_->scale());
        SetWindowPos(buttons_[i], nullptr, r.left, r.top, r.width(), r.height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // A control keeps the font's handle and not a copy, so it must be given the new one
        // whenever the painter has remade its fonts.
        SendMessageW(buttons_[i], WM_SETFONT, reinterpret_cast<WPARAM>(painter_->fonts().defaultFont()), TRUE);
    }
}

void BoardWindow::open()
{
    // The form opens first, and a train given in the options is then chosen as if from the menu,
    // within the same start.
    show(pace_.start(form_, [this] {
        form_.open();
        if (train_)
            form_.chooseMenu(*train_);
    }));
    // Applied while the window is still hidden, so it appears at once in its kept place and
    // colours.
    applySettings();
    companion_ = std::make_unique<CompanionWindow>(
        window_, form_, narrations_, form_.translator().language(), store_,
        [this](MenuId train) { deliver([this, train] { form_.chooseMenu(train); }); });
    // applySettings ran before the companion existed, so its choice of always on top is passed on
    // here.
    companion_->keepOnTop(onTop_);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    focused_ = buttons_[index(formDesign().initialFocus)];
    SetFocus(focused_);
    if (store_.settings().on(settings::Switch::CompanionOpen))
        companion_->open();
}

int BoardWindow::run()
{
    open();
    MSG message{};
    // GetMessageW gives 0 for the quit message and -1 on failure, and either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A key dealt with here is not dispatched, so the focused button does not see it as well.
        if (translateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // A trace that failed while being written overrides the quit message's exit code, so that the
    // loss is not silent.
    return traceFile_ && traceFile_->failed() ? options::kLostOutput : static_cast<int>(message.wParam);
}

// Ctrl+T opens the companion, or closes it, from either window; the
// companion's keys are its own. On the board, Enter clicks the focused
// button, as Space does; Tab and Shift+Tab go from button to button in tab
// order, which is not the buttons' stacking order. The menu key and Shift+F10
// open the board's context menu at the focused button.
bool BoardWindow::translateKey(MSG& message)
{
    if (companion_ != nullptr) {
        // Keys go to the window with the focus, often a child, so both windows are tested together
        // with their children.
        const bool inCompanion = message.hwnd == companion_->handle() || IsChild(companion_->handle(), message.hwnd);
        if ((inCompanion || message.hwnd == window_ || IsChild(window_, message.hwnd)) && isCtrlT(message)) {
            toggleCompanion();
            return true;
        }
        if (inCompanion)
            return companion_->translateKey(message);
    }
    // This tests the key alone; the message kind is tested next. F10 arrives as WM_SYSKEYDOWN,
    // which is why both kinds are let in there.
    const bool shiftF10 = message.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
    if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
        (message.wParam == VK_APPS || shiftF10)) {
        showContextMenu(POINT{-1, -1});
        return true;
    }
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_TAB))
        return false;
    const auto focused = std::find(buttons_.begin(), buttons_.end(), GetFocus());
    if (focused == buttons_.end())
        return false;
    if (message.wParam == VK_RETURN) {
        SendMessageW(*focused, BM_CLICK, 0, 0);
    } else {
        // Going back is a step of count - 1, which keeps the sum from turning negative: with 5
        // buttons, Shift+Tab on button 0 gives (0 + 4) % 5 = 4, the last one.
        const int step = GetKeyState(VK_SHIFT) < 0 ? kButtonCount - 1 : 1;
        SetFocus(buttons_[(static_cast<int>(focused - buttons_.begin()) + step) % kButtonCount]);
    }
    return true;
}

template <class Event>
void BoardWindow::deliver(Event&& event)
{
    if (!ending_)
        show(pace_.handle(form_, std::forward<Event>(event)));
}

void BoardWindow::show(const Settled& settled)
{
    // Tested again after deliver's own test, because the event just handled may itself have ended
    // the program.
    if (ending_)
        return;
    bool menusChanged = false;
    // Menu changes are only noted in the loop, so that several of them cost one apply and at most
    // one redraw of the bar.
    for (ControlRef control : settled.changed) {
        if (control.kind == ControlKind::Form)
            SetWindowTextW(window_, widen(form_.board().formCaption()).c_str());
        menusChanged = menusChanged || control.kind == ControlKind::Menu;
    }
    if (menusChanged && menus_->apply())
        DrawMenuBar(window_);
    const std::vector<RECT> dirty = painter_->follow(settled.changed);
    for (const RECT& area : dirty)
        InvalidateRect(window_, &area, FALSE);
    // Painted at once rather than when the queue runs empty, so the window already shows the new
    // picture when the announcer speaks up.
    if (!dirty.empty())
        UpdateWindow(window_);
    announcer_->follow(settled.changed);
    // Setting the timer again under the same id replaces the wait still running. The wait is held
    // to the system's limits, so 0 ms becomes 10. With nothing to wait for, an older timer must
    // not fire.
    if (settled.wakeInMs)
        SetTimer(window_, kWakeTimer,
                 static_cast<UINT>(std::clamp<std::int64_t>(*settled.wakeInMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM)),
                 nullptr);
    else
        KillTimer(window_, kWakeTimer);
}

void BoardWindow::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    // The picture is already up to date, so painting is a copy of the damaged part. BeginPaint
    // also marks that part as painted, without which WM_PAINT would keep coming.
    painter_->copyTo(dc, ps.rcPaint);
    EndPaint(window_, &ps);
}

std::optional<LabelId> BoardWindow::labelUnderCursor() const
{
    // Reads where the mouse is now, as the tooltip's request carries no position, and goes from
    // screen to client pixels to twips, the unit the board looks labels up in.
    POINT at;
    GetCursorPos(&at);
    ScreenToClient(window_, &at);
    const PixelScale& scale = painter_->scale();
    return form_.board().labelAt(scale.twips(at.x), scale.twips(at.y));
}

void BoardWindow::showTooltipText(NMTTDISPINFOW& request)
{
    const std::optional<LabelId> label = labelUnderCursor();
    // The text is kept in a member because the tooltip reads it through the pointer after this
    // method has returned. Over no label it is empty, and no tip appears.
    tooltipText_ = label ? widen(tooltipOf(form_.board(), *label)) : std::wstring();
    request.lpszText = tooltipText_.data();
    request.hinst = nullptr;
}

// The board's own object for screen readers in place of the standard one of
// its client area; the window keeps one reference while it lives.
LRESULT BoardWindow::accessibleObject(WPARAM wParam, LPARAM lParam)
{
    // The object id is a negative 32-bit number, so lParam is cut to a LONG before the comparison;
    // in 64 bits it may arrive without its sign. Other ids, and requests made while the program
    // ends, get the standard answer.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || ending_)
        return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
    if (accessible_ == nullptr)
        accessible_ = BoardAccessible::create(
            window_, form_.board(), [this](LabelId label) { return painter_->labelRect(label); }, buttons_);
    if (accessible_ == nullptr)
        return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
    // LresultFromObject takes references of its own for the client, so the window's stays in
    // accessible_ until leaveScreenReaders.
    return LresultFromObject(IID_IAccessible, wParam, accessible_);
}

void BoardWindow::leaveScreenReaders()
{
    if (accessible_ != nullptr) {
        // Disconnecting comes before the release: a client may hold the object longer than the
        // window does, and must not reach the board through it.
        accessible_->disconnect();
        accessible_->Release();
        accessible_ = nullptr;
    }
    // WM_DESTROY reaches a window before its children are destroyed, so the buttons still exist
    // while their names are withdrawn.
    buttonNames_.reset();
}

void BoardWindow::popUpMenu(MenuId menu)
{
    // Opened once the handler that asks for it has returned.
    PostMessageW(window_, kPopUpMessage, static_cast<WPARAM>(index(menu)), 0);
}

void BoardWindow::endProgram()
{
    if (ending_)
        return;
    // Set before the windows are hidden, so that messages caused by hiding them no longer bring
    // events to the form. The windows are only hidden here and destroyed in the destructor, after
    // the loop has ended.
    ending_ = true;
    KillTimer(window_, kWakeTimer);
    if (companion_ != nullptr)
        ShowWindow(companion_->handle(), SW_HIDE);  // left open for the next run, if it was
    ShowWindow(window_, SW_HIDE);
    PostQuitMessage(0);
}

POINT BoardWindow::popUpPlace() const
{
    POINT mouse;
    GetCursorPos(&mouse);
    HWND focus = GetFocus();
    if (std::find(buttons_.begin(), buttons_.end(), focus) == buttons_.end())
        return mouse;
    RECT button;
    GetWindowRect(focus, &button);
    // A mouse click on the button opens the menu at the pointer. With the pointer elsewhere, as
    // after a click by keyboard, the menu opens one pixel below the button with the focus.
    return PtInRect(&button, mouse) ? mouse : POINT{button.left, button.bottom + 1};
}

// At the point of a click; from the keyboard (-1, -1) at the focused button.
void BoardWindow::showContextMenu(POINT at)
{
    if (ending_)
        return;
    if (at.x == -1 && at.y == -1) {
        RECT anchor;
        HWND focus = GetFocus();
        // With no button in focus the whole window is the anchor, and the menu opens at its
        // centre.
        GetWindowRect(std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end() ? focus : window_, &anchor);
        at = POINT{(anchor.left + anchor.right) / 2, (anchor.top + anchor.bottom) / 2};
    }
    // Noted before the menu opens, since tracking it may move the focus.
    HWND focus = GetFocus();
    const std::optional<ContextCommand> chosen = trackContextMenu(window_, at, {form_.translator().language(), onTop_});
    // The keyboard goes on from the button it was on.
    if (std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end())
        SetFocus(focus);
    if (chosen)
        run(*chosen);
}

void BoardWindow::run(ContextCommand command)
{
    using settings::Settings;
    // Language commands are computed values without a name in the enum, apart from the first, so
    // they are sorted out before the switch.
    if (const std::optional<language::Language> chosen = languageOf(command)) {
        setLanguage(*chosen);
        store_.change([chosen](Settings& s) { s.language = *chosen; });
        return;
    }
    const language::Language language = form_.translator().language();
    switch (command) {
    case ContextCommand::FirstLanguage:  // a language's command, run above
        break;
    case ContextCommand::OpenCompanion:
        if (companion_ != nullptr)
            companion_->open();
        break;
    case ContextCommand::AlwaysOnTop:
        // keepOnTop updates onTop_ first, and the line after it stores that new value.
        keepOnTop(!onTop_);
        store_.change([this](Settings& s) { s.set(settings::Switch::AlwaysOnTop, onTop_); });
        break;
    case ContextCommand::RestoreColours:
        deliver([this] { extras::restoreDesignColours(form_); });
        // The kept colours are emptied too; otherwise applySettings would bring them back at the
        // next start.
        store_.change([](Settings& s) { s.colours = {}; });
        break;
    case ContextCommand::HowToUse:
        MessageBoxW(window_, widen(companion::howToUseText(language)).c_str(),
                    widen(companion::captions(language).howToUse).c_str(), MB_OK | MB_ICONINFORMATION);
        break;
    case ContextCommand::About: {
        // The settings file may have no path, and then the text gets an empty one.
        const std::string file = store_.file().empty() ? std::string() : narrow(store_.file().wstring());
        MessageBoxW(window_, widen(companion::aboutText(language, {file, narrow(programFolder())})).c_str(),
                    widen(companion::captions(language).about).c_str(), MB_OK | MB_ICONINFORMATION);
        break;
    }
    }
}

void BoardWindow::setLanguage(language::Language language)
{
    if (language == form_.translator().language())
        return;
    // The form changes first, because the menus, painter and buttons below read their words
    // through its translator.
    deliver([this, language] { form_.setLanguage(language); });
    menus_->showLanguage();
    DrawMenuBar(window_);
    painter_->showLanguage();
    // The painter made its fonts again: the buttons and the tooltip take the new ones.
    fitToDpi(painter_->scale().dpi, nullptr);
    showButtonTexts(TTM_UPDATETIPTEXTW);
    buttonNames_ = std::make_unique<ButtonNames>(buttons_, form_.translator());
    InvalidateRect(window_, nullptr, FALSE);
    if (companion_ != nullptr)
        companion_->showLanguage(language);
}

// Through the windows' place in the Z order, as the system keeps a topmost
// window: the companion keeps on top with the board.
void BoardWindow::keepOnTop(bool on)
{
    // Remembered for the check mark in the context menu and for the next toggle.
    onTop_ = on;
    if (companion_ != nullptr)
        companion_->keepOnTop(on);
    SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void BoardWindow::toggleCompanion()
{
    if (companion_->isOpen())
        companion_->close();
    else
        companion_->open();
}

// The rider's settings in force: the colours, the window's place where it
// lies on a monitor, always on top; the dialog's custom colours kept.
void BoardWindow::applySettings()
{
    const settings::Settings& kept = store_.settings();
    deliver([this, &kept] {
        // The kept colours lie in the same order as kColourCommands, one slot for each. An empty
        // slot leaves the design's colour as it is.
        for (std::size_t i = 0; i < extras::kColourCommandCount; ++i)
            if (kept.colours[i])
                extras::applyColour(form_, extras::kColourCommands[i], *kept.colours[i]);
    });
    if (const auto& at = kept.place(settings::Place::Board)) {
        // A strip of 64 by 16 pixels at the kept corner must touch a monitor, so that there is
        // something left to drag the window by. A corner at x = 2500 kept from a second monitor is
        // ignored once only a 1920 pixel wide one remains.
        const RECT grip{at->x, at->y, at->x + 64, at->y + 16};
        if (MonitorFromRect(&grip, MONITOR_DEFAULTTONULL) != nullptr)
            SetWindowPos(window_, nullptr, at->x, at->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (kept.on(settings::Switch::AlwaysOnTop))
        keepOnTop(true);
    colourDialog_.keepCustomColours(kept.customColours, [this](const settings::CustomColours& colours) {
        store_.change([&colours](settings::Settings& s) { s.customColours = colours; });
    });
    // The flag tells colourCommandRan that a colour was really chosen and the dialog not just
    // closed.
    colourDialog_.whenChosen([this] { colourChosen_ = true; });
}

void BoardWindow::colourCommandRan(MenuId command)
{
    const extras::ColourCommand* colour = extras::colourCommand(command);
    // The exchange reads the flag and clears it in one step, so one choice is stored once. For a
    // command that is no colour command it is not touched.
    if (colour == nullptr || !std::exchange(colourChosen_, false))
        return;
    // The distance from the start of kColourCommands is the slot in the settings: the third
    // command has slot 2, which applySettings reads back.
    const auto i = static_cast<std::size_t>(colour - extras::kColourCommands.data());
    const Colour now = extras::colourOf(form_.board(), *colour);
    store_.change([i, now](settings::Settings& s) { s.colours[i] = now; });
}

void BoardWindow::keepPosition()
{
    RECT frame;
    // The outer frame's corner is kept, the same point that applySettings passes to SetWindowPos.
    GetWindowRect(window_, &frame);
    store_.change([&frame](settings::Settings& s) { s.setPlace(settings::Place::Board, {frame.left, frame.top}); });
}

LRESULT CALLBACK BoardWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<BoardWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here because more messages arrive before CreateWindowExW returns, and their handlers
        // use window_. Messages that come even before this one find no object and get the default
        // treatment.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<BoardWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self != nullptr ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT BoardWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the picture covers the whole client area
    case WM_TIMER:
        if (wParam == kWakeTimer) {
            // Windows timers repeat, so this one is stopped to fire once; show sets it again if
            // there is more to wait for.
            KillTimer(window_, kWakeTimer);
            if (!ending_)
                show(pace_.wake(form_));
        }
        return 0;
    case WM_COMMAND: {
        const UINT id = LOWORD(wParam);
        // A nonzero lParam is the handle of a control; menu commands carry 0. Id 103 from a
        // control is the button of index 3.
        if (lParam != 0) {
            if (HIWORD(wParam) == BN_CLICKED && id >= kFirstButton && id < kFirstButton + kButtonCount)
                deliver([this, id] { form_.clickButton(static_cast<ButtonId>(id - kFirstButton)); });
        } else if (const std::optional<MenuId> menu = BoardMenus::commandOf(id)) {
            deliver([this, menu] { form_.chooseMenu(*menu); });
            // Runs after the command has been delivered, so that the board already has the new
            // colour when it is read for the settings.
            colourCommandRan(*menu);
        } else if (isContextCommand(id)) {
            // The context menu's commands, for programs that drive the window as a rider would.
            run(static_cast<ContextCommand>(id));
        }
        return 0;
    }
    case WM_INITMENUPOPUP:
        // A nonzero high word means the title bar's system menu, which has no entries of the
        // board's.
        if (!HIWORD(lParam))
            if (const std::optional<MenuId> top = menus_->barMenuOf(reinterpret_cast<HMENU>(wParam))) {
                // Choosing the top menu comes first, as it may change the entries and have them
                // refilled before they are seen. The check marks follow, since a refill loses
                // them.
                deliver([this, top] { form_.chooseMenu(*top); });
                const MenuId inForce = extras::chimeCommandInForce(form_.state());
                for (MenuId command : {MenuId::mnsign, MenuId::mnnosign})
                    menus_->check(command, command == inForce);
            }
        return 0;
    case kPopUpMessage:
        // The message was posted, so the program may have begun to end before it arrives.
        if (!ending_)
            if (const std::optional<MenuId> chosen =
                    menus_->trackPopUp(static_cast<MenuId>(wParam), window_, popUpPlace()))
                deliver([this, chosen] { form_.chooseMenu(*chosen); });
        return 0;
    case WM_CONTEXTMENU:
        // The macros keep the sign, which the -1, -1 from the keyboard needs, as do places on a
        // monitor left of the main one.
        showContextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_EXITSIZEMOVE:
        keepPosition();
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        // With the mouse captured, the release comes here even when it happens outside the window.
        SetCapture(window_);
        return 0;
    case WM_LBUTTONUP: {
        // A click is a press and a release of the left button on the board.
        if (!pressed_)
            return 0;
        pressed_ = false;
        ReleaseCapture();
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const SIZE size = painter_->clientSize();
        // A release outside the board cancels the click. The right and bottom edges lie just
        // outside: in a width of 400, x may be 0 to 399.
        if (at.x >= 0 && at.y >= 0 && at.x < size.cx && at.y < size.cy) {
            const float x = painter_->scale().twips(at.x), y = painter_->scale().twips(at.y);
            deliver([this, x, y] { form_.clickAt(x, y); });
        }
        return 0;
    }
    case WM_MOUSEMOVE: {
        // Another label under the mouse takes the tip of the previous one away.
        const std::optional<LabelId> label = labelUnderCursor();
        if (label != tooltipLabel_) {
            tooltipLabel_ = label;
            SendMessageW(tooltip_, TTM_POP, 0, 0);
        }
        return 0;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == tooltip_ && header->code == TTN_GETDISPINFOW)
            showTooltipText(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
        return 0;
    }
    case WM_ACTIVATE:
        // A dialog that closes gives the focus back to the button that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Another control's focus is not taken over, so focused_ keeps naming the last button
            // that had it.
            if (std::find(buttons_.begin(), buttons_.end(), GetFocus()) != buttons_.end())
                focused_ = GetFocus();
        } else if (focused_ != nullptr) {
            SetFocus(focused_);
        }
        // Returned without the default handling, which would move the focus to the board window
        // itself and away from the button.
        return 0;
    case WM_GETOBJECT:
        return accessibleObject(wParam, lParam);
    case WM_DESTROY:
        leaveScreenReaders();
        return 0;
    case WM_DPICHANGED:
        // wParam carries the new dpi and lParam the rectangle the system suggests for it.
        fitToDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CLOSE:
        // The form hears of the closing while events are still delivered. The default handling is
        // left out, as it would destroy the window at once and not in the destructor.
        deliver([this] { form_.closeWindow(); });
        endProgram();
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace orvenna::win32
