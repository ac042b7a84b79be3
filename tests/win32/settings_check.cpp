// Runs the Windows window in this process and checks what the rider keeps and
// switches: the user interface language each Windows language gives, the
// context menu's language switch in the middle of a ride, the chime command's
// mark, the settings one window writes and the next one reads, and the train
// menu opened from the keyboard at its button. Exit status 0 when all hold.

#include "win32/windows_api.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "extras/colour_settings.h"
#include "language/translator.h"
#include "win32/board_window.h"
#include "win32/ui_language.h"
#include "win32/wide_text.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;
using language::Language;
using test::fail;

// Gives 0 when the condition holds and the 1 of `fail` when it does not, so callers can add up the
// results as a count of failures.
int check(bool holds, const std::string& what)
{
    if (!holds)
        return fail(what);
    std::printf("ok    %s\n", what.c_str());
    return 0;
}

// Runs the table below through `languageOfUiLanguage`. Each wrong row adds one failure and the
// closing check adds one more, so two wrong rows count as 3.
int checkUiLanguages()
{
    struct Case {
        LANGID id;
        Language expected;
    };
    // Chinese is told apart by its sublanguage: Singapore goes with simplified, Hong Kong and
    // Macau with traditional. German and French expect English, while the invariant language
    // expects Japanese.
    const Case cases[] = {
        {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), Language::Japanese},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), Language::English},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), Language::English},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), Language::English},
        {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), Language::English},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), Language::ChineseSimplified},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE), Language::ChineseSimplified},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), Language::ChineseTraditional},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_HONGKONG), Language::ChineseTraditional},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_MACAU), Language::ChineseTraditional},
        {MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), Language::Korean},
        {MAKELANGID(LANG_INVARIANT, SUBLANG_NEUTRAL), Language::Japanese},
    };
    int failures = 0;
    for (const Case& c : cases)
        if (win32::languageOfUiLanguage(c.id) != c.expected)
            failures += fail("the Windows language " + std::to_string(c.id) + " gives the wrong language");
    return failures + check(failures == 0, "every Windows language gives the language of its table");
}

// `by` says whether `item` is a position or a command identifier. The buffer starts zeroed, so an
// item that is not found reads as an empty text; a longer text is cut at 254 characters.
std::string menuText(HMENU menu, UINT item, UINT by)
{
    wchar_t text[256] = {};
    GetMenuStringW(menu, item, text, 255, by);
    return win32::narrow(text);
}

// Whether the chime command in force is checked once the menu opens.
bool chimeMarked(HWND board, MenuId inForce, MenuId other)
{
    HMENU bar = GetMenu(board);
    // Each drop-down is announced to the window as if it were opening, without showing it, so the
    // marks are read in the state a rider would see.
    for (int i = 0; i < GetMenuItemCount(bar); ++i)
        if (HMENU dropDown = GetSubMenu(bar, i))
            SendMessageW(board, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), MAKELPARAM(i, FALSE));
    const auto checked = [bar](MenuId id) {
        return (GetMenuState(bar, win32::BoardMenus::identifierOf(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    // Both halves are needed: a menu that marks the two commands at once, or neither, does not
    // pass.
    return checked(inForce) && !checked(other);
}

void command(HWND board, UINT id) { SendMessageW(board, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
void context(HWND board, win32::ContextCommand c) { command(board, static_cast<UINT>(c)); }

// Switches to English and back through the same WM_COMMAND messages that the menus send, comparing
// the buttons, the menu bar and the board's own label. It leaves the window in Japanese with the
// Kodama 405 chosen.
int checkLanguageSwitch(HWND board, const Form& form)
{
    int failures = 0;
    // The train is chosen before the switch, so the header already holds a caption that the switch
    // has to put into the other language.
    command(board, win32::BoardMenus::identifierOf(MenuId::mnu405));
    context(board, win32::languageCommand(language::Language::English));
    const language::Translator& en = language::translator(Language::English);
    bool buttons = true;
    // The buttons' control identifiers run from 100 in the order of the catalogue, so button `i`
    // is found at 100 + `i`.
    for (int i = 0; i < kButtonCount; ++i)
        buttons = buttons && test::windowText(GetDlgItem(board, 100 + i)) == en.shown(buttonDesigns()[i].caption);
    failures += check(buttons, "after the switch every button shows its English caption");
    failures += check(menuText(GetMenu(board), 0, MF_BYPOSITION) == en.shown(design(MenuId::mnusen).caption),
                      "after the switch the menu bar is in English");
    failures += check(form.board().label(LabelId::Label20).caption == "Kodama 405 Shin-Osaka",
                      "after the switch the board's header is in English");
    context(board, win32::languageCommand(language::Language::Japanese));
    failures += check(form.board().label(LabelId::Label20).caption == "こだま405号新大阪行き" &&
                          menuText(GetMenu(board), 0, MF_BYPOSITION) == design(MenuId::mnusen).caption,
                      "and back in Japanese");
    return failures;
}

int checkChimeMark(HWND board)
{
    int failures = check(chimeMarked(board, MenuId::mnsign, MenuId::mnnosign), "the chime on is marked");
    command(board, win32::BoardMenus::identifierOf(MenuId::mnnosign));
    failures += check(chimeMarked(board, MenuId::mnnosign, MenuId::mnsign), "the chime off is marked");
    command(board, win32::BoardMenus::identifierOf(MenuId::mnsign));
    return failures + check(chimeMarked(board, MenuId::mnsign, MenuId::mnnosign), "the chime on again is marked");
}

// What the train menu looked like when it came up, read inside its own loop.
RECT popUpRect{};
// Set by the timer procedure and polled by `checkKeyboardPopUp`. Nothing sets it back, so that
// check can run only once in a process.
bool popUpSeen = false;

// A timer procedure is called by whichever loop dispatches the thread's messages, the menu's modal
// loop included, so it can look at the menu while that loop holds up the caller.
void CALLBACK lookForPopUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    // #32768 is the window class Windows gives to its pop-up menus.
    if (HWND menu = FindWindowW(L"#32768", nullptr); menu != nullptr && IsWindowVisible(menu)) {
        GetWindowRect(menu, &popUpRect);
        popUpSeen = true;
        KillTimer(nullptr, timer);
        // Closes the menu; without this its modal loop would go on waiting for a choice and the
        // check would not get control back.
        EndMenu();
    }
}

int checkKeyboardPopUp(HWND board)
{
    HWND choose = GetDlgItem(board, 100 + index(ButtonId::Command2));
    RECT button;
    GetWindowRect(choose, &button);
    // The pointer is moved 300 pixels right and 200 below the button, so a menu that came up at
    // the mouse would miss the tolerance of 4 pixels checked at the end.
    SetCursorPos(button.right + 300, button.bottom + 200);
    SetFocus(choose);
    // Started before the click, because the click may not return until the menu has closed.
    SetTimer(nullptr, 0, 50, lookForPopUp);
    SendMessageW(choose, BM_CLICK, 0, 0);
    const DWORD start = GetTickCount();
    MSG message;
    // Covers a menu that opens only after the click has returned, for 5 seconds at most. The
    // unsigned difference stays right when the tick count wraps to zero.
    while (!popUpSeen && GetTickCount() - start < 5000) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    std::printf("train menu at %ld,%ld; the button's bottom left at %ld,%ld\n", popUpRect.left, popUpRect.top,
                button.left, button.bottom);
    return check(popUpSeen && std::abs(popUpRect.left - button.left) <= 4 && std::abs(popUpRect.top - button.bottom) <= 4,
                 "the train menu opened from the keyboard comes up at its button");
}

}  // namespace

int wmain()
{
    int failures = checkUiLanguages();
    // The process identifier in the name keeps two runs at the same time from sharing a settings
    // file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvenna-settings-check-" + std::to_string(GetCurrentProcessId()));
    const std::filesystem::path file = folder / "settings.ini";
    std::vector<std::string> warnings;
    // Each call makes a new store on the same file, so what a later store gives has come through
    // the file and not from an earlier store's memory. All of them report into `warnings`.
    const auto store = [&] {
        return settings::SettingsStore(file, [&warnings](std::string_view w) { warnings.emplace_back(w); });
    };
    win32::Options options;
    options.clockStart = platform::LocalTime{7, 5, 0, 0};
    {
        win32::BoardWindow window(options, store());
        window.open();
        HWND board = window.handle();
        failures += checkLanguageSwitch(board, window.form());
        failures += checkChimeMark(board);
        failures += check(!std::filesystem::exists(file) || window.settings().settings().language,
                          "nothing written but what the rider changed");
        context(board, win32::languageCommand(language::Language::English));
        context(board, win32::ContextCommand::AlwaysOnTop);
        SetWindowPos(board, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Windows sends this message when the rider finishes dragging a window. `SetWindowPos`
        // does not, so it is sent by hand to end the move.
        SendMessageW(board, WM_EXITSIZEMOVE, 0, 0);
        failures += checkKeyboardPopUp(board);
    }
    // Read only after the first window has been destroyed at the end of its block.
    settings::SettingsStore kept = store();
    failures += check(kept.settings().language == Language::English && kept.settings().on(settings::Switch::AlwaysOnTop) &&
                          kept.settings().place(settings::Place::Board) == settings::Position{40, 50},
                      "the language, always on top and the place are written");
    // Puts a colour into the first slot, for the next window to show on the label that the first
    // colour command edits.
    kept.change([](settings::Settings& s) { s.colours[0] = Colour::rgb(0x123456); });
    {
        options.language = Language::English;
        win32::BoardWindow window(options, store());
        window.open();
        HWND board = window.handle();
        RECT frame;
        GetWindowRect(board, &frame);
        // Wine keeps a topmost window's place in the Z order without WS_EX_TOPMOST
        // in its style: always on top is checked as written, not as shown.
        failures += check(frame.left == 40 && frame.top == 50, "the next window is where the last one was left");
        const extras::ColourCommand& text = extras::kColourCommands[0];
        failures += check(window.form().board().label(text.edited).foreColor == Colour::rgb(0x123456),
                          "the next window shows the colour kept");
        // Checked in two places: the label must be back at its design's colour, and a store newly
        // made on the file must have no colour in the first slot.
        context(board, win32::ContextCommand::RestoreColours);
        failures += check(window.form().board().label(text.edited).foreColor == design(text.edited).foreColor &&
                              !store().settings().colours[0],
                          "restoring the design's colours forgets the kept one");
    }
    // Comes after the last store has been made, so it covers the warnings of every store in the
    // run.
    failures += check(warnings.empty(), "no warning about the settings");
    std::filesystem::remove_all(folder);
    return failures == 0 ? 0 : 1;
}
