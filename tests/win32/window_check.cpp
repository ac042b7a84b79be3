// Runs the Windows window in this process at 07:05 and checks it through the
// Win32 API, in the language given as `--lang ja|en` (Japanese without it): its
// menu bar read back item by item against the catalogue and the menus' state
// after the window opens, in one row, a train chosen through its menu item, and
// the telephone errand's message box. Exit status 0 when all hold.

#include "win32/windows_api.h"

#include <commctrl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "sim/simulation.h"
#include "win32/board_window.h"
#include "win32/wide_text.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;
using test::fail;
using win32::narrow;
using win32::widen;

using language::Language;

// Minutes after midnight: 7 * 60 + 5 = 425. The window's clock and the simulation behind
// expectedMenus both start from it, so their menu states can be compared.
constexpr int kOpeningMinute = 7 * 60 + 5;

// What the board shows in each language, written out by hand.
struct Expected {
    Language language;
    std::string header;                  // the train's name once the Kodama 405 is chosen
    std::vector<std::string> telephone;  // the errand's two answers
    // Two strings for each button, the caption and then the tooltip, as checkButtons collects
    // them. An empty string is a real expectation: that button must show no caption or have no
    // tooltip.
    std::vector<std::string> buttons;    // each button's caption and tooltip, in tab order
};
const Expected kExpected[] = {
    {Language::Japanese,
     "こだま405号新大阪行き",
     {"もしもし　あなた　気をつけてね　じゃー", "話し中"},
     {"終了", "", "クリックして選択", "", "", "窓の景色を春の色にして、秋の星を隠します", "",
      "窓の景色をいつもの色に戻します", "", "窓の景色を秋の色にして、秋の星を出します"}},
    {Language::English,
     "Kodama 405 Shin-Osaka",
     {"Hello, dear? Take care now. Bye!", "The line is busy."},
     {"Quit", "", "Choose a train", "", "", "Gives the window view spring colours and hides the autumn stars", "",
      "Returns the window view to its usual colours", "", "Gives the window view autumn colours and shows the autumn stars"}},
};

// Null until wmain has parsed its arguments. shown and expectedMenus dereference it without a
// test, so it must be set before the first check.
const language::Translator* shownIn = nullptr;  // the language of the run

std::string shown(std::string_view caption) { return shownIn->shown(caption); }

struct MenuEntry {
    std::string caption;  // "-" for a separator
    bool enabled;
    std::vector<MenuEntry> entries;
};

// Reads the menu by position and calls itself for each submenu, so the result nests as deeply as
// the real menu. GetMenuItemCount gives -1 for a bad handle, which leaves the list empty.
std::vector<MenuEntry> readMenu(HMENU menu)
{
    std::vector<MenuEntry> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        // One less than the buffer, which leaves room for the closing zero. The call overwrites
        // this field with the text's length, so the structure is filled afresh for each item.
        info.cch = 255;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // Separators get "-" in place of their text, so that they compare as equal with the "-"
        // captions on the expected side.
        MenuEntry entry{(info.fType & MFT_SEPARATOR) ? "-" : narrow(text), !(info.fState & MFS_DISABLED), {}};
        if (info.hSubMenu != nullptr)
            entry.entries = readMenu(info.hSubMenu);
        entries.push_back(entry);
    }
    return entries;
}

// The menus as the catalogue has them, shown and enabled as after the window opens.
std::vector<MenuEntry> expectedMenus()
{
    // A second simulation, with no window, supplies the expected state. It starts at the same
    // moment as the window: 425 * 60 * 1000 = 25,500,000 milliseconds after midnight.
    sim::Simulation simulation(sim::TimeOfDay{kOpeningMinute * 60 * 1000}, 1, nullptr, shownIn->language());
    const Board& board = simulation.form().board();
    std::vector<MenuEntry> bar;
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuDesign& d = menuDesigns()[i];
        const MenuState& state = board.menu(static_cast<MenuId>(i));
        if (!state.visible)
            continue;
        const MenuEntry entry{shown(d.caption), state.enabled, {}};
        // A menu without a parent starts a new entry of the bar. The others go under the last
        // entry added, so the catalogue must list each parent ahead of its own items and before
        // the next top menu. Items of a hidden parent are dropped with it.
        if (!d.parent)
            bar.push_back(entry);
        else if (board.menu(*d.parent).visible)
            bar.back().entries.push_back(entry);
    }
    return bar;
}

// Flattens the tree into indented lines. One string comparison then covers captions, order,
// nesting and enabled state, and the same text serves as the failure message.
void print(const std::vector<MenuEntry>& entries, const std::string& indent, std::string& out)
{
    for (const MenuEntry& e : entries) {
        // A separator cannot be chosen either way.
        out += indent + e.caption + (e.enabled || e.caption == "-" ? "" : " (disabled)") + "\n";
        print(e.entries, indent + "    ", out);
    }
}

int checkMenus(HWND board)
{
    std::string got, expected;
    print(readMenu(GetMenu(board)), "", got);
    print(expectedMenus(), "", expected);
    if (got != expected)
        return fail("the menu bar differs from the catalogue:\n" + got + "expected:\n" + expected);
    std::printf("ok    menu bar as the catalogue has it\n");
    MENUBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetMenuBarInfo(board, OBJID_MENU, 0, &bar);
    // The height of a one-line menu bar at the window's own DPI. A bar that wraps onto a second
    // line is taller than this.
    const int row = GetSystemMetricsForDpi(SM_CYMENU, GetDpiForWindow(board));
    if (bar.rcBar.bottom - bar.rcBar.top > row)
        return fail("the menu bar takes more than one row: " + std::to_string(bar.rcBar.bottom - bar.rcBar.top) +
                    " pixels high");
    std::printf("ok    menu bar in one row\n");
    return 0;
}

// Finds the tooltip control by its window class among the windows of the board's thread. Returning
// FALSE from the callback ends the search at the first match; without a match the result stays
// null.
HWND tooltipOf(HWND board)
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetWindowThreadProcessId(board, nullptr),
        [](HWND window, LPARAM result) {
            // The callback cannot capture anything, since it must convert to a plain function
            // pointer; the address of `found` therefore travels through the LPARAM.
            wchar_t cls[64] = {};
            GetClassNameW(window, cls, 63);
            if (std::wstring(cls) != TOOLTIPS_CLASSW)
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The tooltip of a button, empty when it has none.
std::string buttonTooltip(HWND tooltip, HWND board, HWND button)
{
    wchar_t text[512] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = board;
    // The tooltip control looks a tool up by its owner window and its id together, here the board
    // and the button's handle. When no tool has this pair the query gives zero, and the button
    // counts as having no tooltip.
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = text;
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
        return {};
    SendMessageW(tooltip, TTM_GETTEXTW, 511, reinterpret_cast<LPARAM>(&tool));
    return narrow(text);
}

int checkButtons(HWND board, const Expected& expected)
{
    HWND tooltip = tooltipOf(board);
    std::vector<std::string> got;
    for (int i = 0; i < kButtonCount; ++i) {
        // The buttons' control ids run from 100 in catalogue order, so the third button is 102.
        HWND button = GetDlgItem(board, 100 + i);
        got.push_back(test::windowText(button));
        got.push_back(buttonTooltip(tooltip, board, button));
    }
    if (got != expected.buttons) {
        std::string all;
        for (const std::string& text : got)
            all += "  \"" + text + "\"\n";
        return fail("the buttons' captions and tooltips:\n" + all);
    }
    std::printf("ok    the buttons' captions and tooltips\n");
    return 0;
}

// Opens the bar's drop-down menu that holds the command and chooses the command
// in it, as the mouse would: the window is told that the menu opens, then
// receives the item's command. `post` leaves the command to the message loop.
bool choose(HWND board, MenuId id, bool post)
{
    HMENU bar = GetMenu(board);
    // Both menus are found by the captions shown in the language of the run. The parent is
    // dereferenced untested, so `id` must name a command inside a drop-down menu, not a menu of
    // the bar itself.
    const std::wstring top = widen(shown(design(*design(id).parent).caption)), caption = widen(shown(design(id).caption));
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(bar, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
        HMENU dropDown = GetSubMenu(bar, i);
        if (top != text || dropDown == nullptr)
            continue;
        // Sent, not posted, so the window has handled the opening before the items are read below.
        // An item's caption or state may be set at that moment.
        SendMessageW(board, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), MAKELPARAM(i, FALSE));
        for (int j = 0; j < GetMenuItemCount(dropDown); ++j) {
            GetMenuStringW(dropDown, static_cast<UINT>(j), text, 255, MF_BYPOSITION);
            if (caption != text)
                continue;
            const WPARAM command = MAKEWPARAM(GetMenuItemID(dropDown, j), 0);
            // A sent command has been handled when this function returns, which suits the train's
            // choice. A posted one waits for pumpMessagesFor, so a command that opens a message
            // box does not hold the caller here.
            if (post)
                PostMessageW(board, WM_COMMAND, command, 0);
            else
                SendMessageW(board, WM_COMMAND, command, 0);
            return true;
        }
    }
    return false;
}

// What the message box showed, read while it is open.
struct SeenBox {
    std::string caption, text;
    int buttons = 0, icons = 0;
    bool hasOk = false;
    bool seen = false;
};
// Filled by readDialog and read by the timer callback and checkTelephone. It is not reset, so one
// run can examine one box.
SeenBox seenBox;

BOOL CALLBACK readDialog(HWND window, LPARAM)
{
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 63);
    // "#32770" is the system's class for dialog boxes, message boxes included. TRUE lets the
    // enumeration go on to the next window.
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    seenBox.seen = true;
    seenBox.caption = test::windowText(window);
    wchar_t text[512] = {};
    // A message box keeps its text in a static control with the id 0xFFFF, which is -1 in 16 bits.
    GetDlgItemTextW(window, 0xFFFF, text, 511);
    seenBox.text = narrow(text);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, cls, 63);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (std::wstring(cls) == L"Button" && IsWindowVisible(child))
            ++seenBox.buttons;
        // The box may keep an icon control that shows no icon.
        if (std::wstring(cls) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0)
            ++seenBox.icons;
    }
    seenBox.hasOk = GetDlgItem(window, IDOK) != nullptr;
    // Presses OK so that the box closes and the test can go on. Posting lets this callback and the
    // timer's finish before the box handles the click.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return FALSE;
}

// Fires inside the message box's own message loop.
void CALLBACK lookForMessageBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer comes round every 100 ms until a box has been read. The test on `seen` keeps a box
    // that is still closing from being counted twice, which would add to the button and icon
    // totals.
    if (!seenBox.seen)
        EnumThreadWindows(GetCurrentThreadId(), readDialog, 0);
    if (seenBox.seen)
        KillTimer(nullptr, timer);
}

// Handles the thread's messages until the message box has been read and
// answered, for a minute at most.
void pumpMessagesUntilTheBoxIsSeen()
{
    const DWORD start = GetTickCount();
    MSG message;
    while (!seenBox.seen && GetTickCount() - start < 60'000) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

int checkTelephone(HWND board, const Expected& expected)
{
    SetTimer(nullptr, 0, 100, lookForMessageBox);
    if (!choose(board, MenuId::mntell, true))
        return fail("no telephone command in the menus");
    pumpMessagesUntilTheBoxIsSeen();
    std::printf("message box \"%s\": \"%s\", %d button(s), %d icon(s)\n", seenBox.caption.c_str(), seenBox.text.c_str(),
                seenBox.buttons, seenBox.icons);
    const bool knownText = seenBox.text == expected.telephone[0] || seenBox.text == expected.telephone[1];
    if (!seenBox.seen || seenBox.caption != "3.41" || !knownText || seenBox.buttons != 1 || !seenBox.hasOk ||
        seenBox.icons != 0)
        return fail("the telephone's message box");
    std::printf("ok    the telephone's message box: caption 3.41, OK only, no icon\n");
    return 0;
}

// The trace line of the first run of a handler.
std::string runOf(const std::filesystem::path& trace, const std::string& handler)
{
    // A trace that cannot be opened yields no lines, so it ends in the same empty result as a
    // handler that never ran. Both searches in wmain then fail.
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"h\":\"" + handler + "\"") != std::string::npos)
            return line;
    return {};
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(narrow(argv[i]));
    // Accepts no arguments or exactly `--lang` with a language that parses. The result is tested
    // here, which makes the dereference below valid.
    if (!(args.empty() || (args.size() == 2 && args[0] == "--lang" && language::parseLanguage(args[1]))))
        return fail("usage: orvenna-window-check [--lang ja|en]");
    const Language language = args.empty() ? Language::Japanese : *language::parseLanguage(args[1]);
    shownIn = &language::translator(language);
    const Expected& expected = kExpected[language == Language::English ? 1 : 0];
    // The process id in the name keeps runs at the same time from sharing a trace file.
    const std::filesystem::path trace =
        std::filesystem::temp_directory_path() / ("orvenna-window-check-" + std::to_string(GetCurrentProcessId()));
    // The inner block destroys the window before the trace is read and removed.
    int failures = 0;
    {
        win32::Options options;
        // Splits the 425 minutes back into hour 7 and minute 5.
        options.clockStart = platform::LocalTime{kOpeningMinute / 60, kOpeningMinute % 60, 0, 0};
        options.traceFile = trace.string();
        options.language = language;
        win32::BoardWindow window(options);
        window.open();
        HWND board = window.handle();
        failures += checkMenus(board);
        failures += checkButtons(board, expected);
        if (!choose(board, MenuId::mnu405, false))
            failures += fail("no menu item for the Kodama 405");
        failures += checkTelephone(board, expected);
    }
    const std::string choice = runOf(trace, "mnu405_Click");
    std::filesystem::remove(trace);
    std::printf("%s\n", choice.c_str());
    // The clock is matched only up to the tens of seconds, so 07:05:00 to 07:05:09 all pass and
    // the window has a few seconds to open and run the checks before the click.
    if (choice.find("\"Label20.Caption\":\"" + expected.header + "\"") == std::string::npos ||
        choice.find("\"Label5.Caption\":\"07:05:0") == std::string::npos)
        failures += fail("choosing the Kodama 405 through its menu item shows the train and the clock");
    else
        std::printf("ok    the Kodama 405 chosen through its menu item shows in the header and the clock\n");
    return failures == 0 ? 0 : 1;
}
