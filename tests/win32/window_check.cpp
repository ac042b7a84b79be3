// Runs the Windows window in this process at 07:05 and checks it through the
// Win32 API: its menu bar read back item by item against the catalogue and the
// menus' state after the window opens, a train chosen through its menu item,
// and the telephone errand's message box. Exit status 0 when all hold.

#include "win32/windows_api.h"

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

constexpr int kOpeningMinute = 7 * 60 + 5;

struct MenuEntry {
    std::string caption;  // "-" for a separator
    bool enabled;
    std::vector<MenuEntry> entries;
};

std::vector<MenuEntry> readMenu(HMENU menu)
{
    std::vector<MenuEntry> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = 255;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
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
    sim::Simulation simulation(sim::TimeOfDay{kOpeningMinute * 60 * 1000});
    const Board& board = simulation.form().board();
    std::vector<MenuEntry> bar;
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuDesign& d = menuDesigns()[i];
        const MenuState& state = board.menu(static_cast<MenuId>(i));
        if (!state.visible)
            continue;
        const MenuEntry entry{std::string(d.caption), state.enabled, {}};
        if (!d.parent)
            bar.push_back(entry);
        else if (board.menu(*d.parent).visible)
            bar.back().entries.push_back(entry);
    }
    return bar;
}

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
    return 0;
}

// Opens the bar's drop-down menu that holds the command and chooses the command
// in it, as the mouse would: the window is told that the menu opens, then
// receives the item's command. `post` leaves the command to the message loop.
bool choose(HWND board, MenuId id, bool post)
{
    HMENU bar = GetMenu(board);
    const std::wstring top = widen(design(*design(id).parent).caption), caption = widen(design(id).caption);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(bar, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
        HMENU dropDown = GetSubMenu(bar, i);
        if (top != text || dropDown == nullptr)
            continue;
        SendMessageW(board, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), MAKELPARAM(i, FALSE));
        for (int j = 0; j < GetMenuItemCount(dropDown); ++j) {
            GetMenuStringW(dropDown, static_cast<UINT>(j), text, 255, MF_BYPOSITION);
            if (caption != text)
                continue;
            const WPARAM command = MAKEWPARAM(GetMenuItemID(dropDown, j), 0);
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
SeenBox seenBox;

BOOL CALLBACK readDialog(HWND window, LPARAM)
{
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 63);
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    seenBox.seen = true;
    seenBox.caption = test::windowText(window);
    wchar_t text[512] = {};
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
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return FALSE;
}

// Fires inside the message box's own message loop.
void CALLBACK lookForMessageBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!seenBox.seen)
        EnumThreadWindows(GetCurrentThreadId(), readDialog, 0);
    if (seenBox.seen)
        KillTimer(nullptr, timer);
}

void pumpMessagesFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < ms) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

int checkTelephone(HWND board)
{
    SetTimer(nullptr, 0, 100, lookForMessageBox);
    if (!choose(board, MenuId::mntell, true))
        return fail("no telephone command in the menus");
    pumpMessagesFor(3000);
    std::printf("message box \"%s\": \"%s\", %d button(s), %d icon(s)\n", seenBox.caption.c_str(), seenBox.text.c_str(),
                seenBox.buttons, seenBox.icons);
    const bool knownText = seenBox.text == "もしもし　あなた　気をつけてね　じゃー" || seenBox.text == "話し中";
    if (!seenBox.seen || seenBox.caption != "3.41" || !knownText || seenBox.buttons != 1 || !seenBox.hasOk ||
        seenBox.icons != 0)
        return fail("the telephone's message box");
    std::printf("ok    the telephone's message box: caption 3.41, OK only, no icon\n");
    return 0;
}

// The trace line of the first run of a handler.
std::string runOf(const std::filesystem::path& trace, const std::string& handler)
{
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"h\":\"" + handler + "\"") != std::string::npos)
            return line;
    return {};
}

}  // namespace

int wmain()
{
    const std::filesystem::path trace =
        std::filesystem::temp_directory_path() / ("orvenna-window-check-" + std::to_string(GetCurrentProcessId()));
    int failures = 0;
    {
        win32::Options options;
        options.clockStart = platform::LocalTime{kOpeningMinute / 60, kOpeningMinute % 60, 0, 0};
        options.traceFile = trace.string();
        win32::BoardWindow window(options);
        window.open();
        HWND board = window.handle();
        failures += checkMenus(board);
        if (!choose(board, MenuId::mnu405, false))
            failures += fail("no menu item for the Kodama 405");
        failures += checkTelephone(board);
    }
    const std::string choice = runOf(trace, "mnu405_Click");
    std::filesystem::remove(trace);
    std::printf("%s\n", choice.c_str());
    if (choice.find("\"Label20.Caption\":\"こだま405号新大阪行き\"") == std::string::npos ||
        choice.find("\"Label5.Caption\":\"07:05:0") == std::string::npos)
        failures += fail("choosing the Kodama 405 through its menu item shows the train and the clock");
    else
        std::printf("ok    the Kodama 405 chosen through its menu item shows in the header and the clock\n");
    return failures == 0 ? 0 : 1;
}
