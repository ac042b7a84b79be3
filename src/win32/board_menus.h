#pragma once

#include "win32/windows_api.h"

#include <array>
#include <optional>
#include <string>

#include "board/board.h"

namespace orvenna::win32 {

// The window's menu bar built from the menu catalogue: a top menu with entries
// opens a drop-down menu, one without is a command of the bar itself. Hidden
// menus are left out, disabled ones greyed. Command2's pop-up is a copy of a
// drop-down menu, so that opening it is not opening the bar's menu.
class BoardMenus {
public:
    explicit BoardMenus(const Board& board);
    ~BoardMenus();
    BoardMenus(const BoardMenus&) = delete;
    BoardMenus& operator=(const BoardMenus&) = delete;

    HMENU bar() const { return bar_; }
    // Shows the menus' present state; true when the bar itself changed and must be redrawn.
    bool apply();
    // Builds every menu again in the board's language; the bar must be redrawn.
    void showLanguage();
    // Shows a check mark on a command, or none.
    void check(MenuId id, bool checked);
    // The top menu whose drop-down menu of the bar this is.
    std::optional<MenuId> barMenuOf(HMENU menu) const;
    // The menu command of a WM_COMMAND identifier.
    static std::optional<MenuId> commandOf(UINT identifier);
    static UINT identifierOf(MenuId menu);
    // Opens a copy of the top menu's drop-down menu there, in screen
    // coordinates, and returns the command chosen from it, if any.
    std::optional<MenuId> trackPopUp(MenuId top, HWND owner, POINT at);

private:
    void fillDropDown(HMENU menu, MenuId top) const;
    std::wstring captionOf(const MenuDesign& menu) const;
    std::array<MenuState, kMenuCount> shownStates() const;

    const Board& board_;
    HMENU bar_;
    std::array<HMENU, kMenuCount> dropDowns_{};  // by top menu
    std::optional<std::array<MenuState, kMenuCount>> shown_;
};

// Opens a pop-up menu there, in screen coordinates, until the user chooses
// from it or closes it; the identifier of the command chosen, or 0.
UINT trackMenu(HMENU menu, HWND owner, POINT at);

}  // namespace orvenna::win32
