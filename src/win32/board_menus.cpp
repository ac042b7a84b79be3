/*
 * Keeps a native menu bar in step with the board's menu states. apply compares a snapshot of the
 * states with the one last shown and rebuilds just the drop-down menus, or the bar, that differ;
 * an empty shown_ forces a full build, which the constructor and showLanguage rely on. The
 * drop-down handles live as long as the object and are emptied and refilled in between. Command
 * ids are computed from a menu's index, so a pop-up copy yields the same ids as the bar.
 */
#include "win32/board_menus.h"

#include "board/menu_tree.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

// The menu of index 5 has the id 0x1005. 0 stays outside the range, so a menu closed without a
// choice maps to no command.
constexpr UINT kFirstCommand = 0x1000;

void removeAll(HMENU menu)
{
    while (GetMenuItemCount(menu) > 0)
        RemoveMenu(menu, 0, MF_BYPOSITION);  // keeps the drop-down menus for reuse
}

bool sameState(const MenuState& a, const MenuState& b)
{
    return a.visible == b.visible && a.enabled == b.enabled;
}

}  // namespace

BoardMenus::BoardMenus(const Board& board) : board_(board), bar_(CreateMenu())
{
    for (int i = 0; i < kMenuCount; ++i)
        if (!menuDesigns()[i].parent && hasEntries(static_cast<MenuId>(i)))
            dropDowns_[i] = CreatePopupMenu();
    apply();
}

BoardMenus::~BoardMenus()
{
    // Destroying a menu also destroys the drop-down menus attached to it, so they are detached
    // first and then destroyed once each.
    removeAll(bar_);
    for (HMENU menu : dropDowns_)
        if (menu != nullptr)
            DestroyMenu(menu);
    DestroyMenu(bar_);
}

UINT BoardMenus::identifierOf(MenuId menu)
{
    return kFirstCommand + static_cast<UINT>(index(menu));
}

std::optional<MenuId> BoardMenus::commandOf(UINT identifier)
{
    if (identifier < kFirstCommand || identifier >= kFirstCommand + kMenuCount)
        return std::nullopt;
    return static_cast<MenuId>(identifier - kFirstCommand);
}

std::wstring BoardMenus::captionOf(const MenuDesign& menu) const
{
    return widen(board_.translator().shown(menu.caption));
}

std::optional<MenuId> BoardMenus::barMenuOf(HMENU menu) const
{
    // Slots without a drop-down menu are null and are passed over, so a null handle finds nothing.
    for (int i = 0; i < kMenuCount; ++i)
        if (dropDowns_[i] != nullptr && dropDowns_[i] == menu)
            return static_cast<MenuId>(i);
    return std::nullopt;
}

std::array<MenuState, kMenuCount> BoardMenus::shownStates() const
{
    std::array<MenuState, kMenuCount> states{};
    for (int i = 0; i < kMenuCount; ++i)
        states[i] = board_.menu(static_cast<MenuId>(i));
    return states;
}

void BoardMenus::fillDropDown(HMENU menu, MenuId top) const
{
    for (const MenuId id : menuEntries(top)) {
        const MenuDesign& d = design(id);
        const MenuState& state = board_.menu(id);
        if (!state.visible)
            continue;
        if (d.isSeparator())
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING | (state.enabled ? MF_ENABLED : MF_GRAYED), identifierOf(id),
                        captionOf(d).c_str());
    }
}

bool BoardMenus::apply()
{
    const std::array<MenuState, kMenuCount> states = shownStates();
    // While shown_ is empty both flags start true, and the || further down then stops before
    // shown_ is dereferenced.
    bool barChanged = !shown_;
    for (int i = 0; i < kMenuCount; ++i) {
        if (menuDesigns()[i].parent)
            continue;
        bool entriesChanged = !shown_;
        for (const MenuId entry : menuEntries(static_cast<MenuId>(i)))
            entriesChanged = entriesChanged || !sameState(states[index(entry)], (*shown_)[index(entry)]);
        if (dropDowns_[i] != nullptr && entriesChanged) {
            // Refilled in place, so that a drop-down menu being opened shows its new entries.
            removeAll(dropDowns_[i]);
            fillDropDown(dropDowns_[i], static_cast<MenuId>(i));
        }
        // A changed entry refills its drop-down menu but leaves this flag alone, so the caller
        // redraws the bar only for the bar's own menus.
        barChanged = barChanged || !sameState(states[i], (*shown_)[i]);
    }
    if (barChanged) {
        removeAll(bar_);
        for (int i = 0; i < kMenuCount; ++i) {
            const MenuDesign& d = menuDesigns()[i];
            if (d.parent || !states[i].visible)
                continue;
            const UINT enabled = states[i].enabled ? MF_ENABLED : MF_GRAYED;
            if (dropDowns_[i] != nullptr)
                AppendMenuW(bar_, MF_POPUP | MF_STRING | enabled, reinterpret_cast<UINT_PTR>(dropDowns_[i]),
                            captionOf(d).c_str());
            else
                AppendMenuW(bar_, MF_STRING | enabled, identifierOf(static_cast<MenuId>(i)), captionOf(d).c_str());
        }
    }
    shown_ = states;
    return barChanged;
}

void BoardMenus::showLanguage()
{
    shown_.reset();
    apply();
}

void BoardMenus::check(MenuId id, bool checked)
{
    // The search by command reaches into the drop-down menus of the bar. Refilling one drops its
    // check marks, so they have to be set after apply.
    CheckMenuItem(bar_, identifierOf(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

std::optional<MenuId> BoardMenus::trackPopUp(MenuId top, HWND owner, POINT at)
{
    HMENU copy = CreatePopupMenu();
    fillDropDown(copy, top);
    const UINT chosen = trackMenu(copy, owner, at);
    DestroyMenu(copy);
    return commandOf(chosen);
}

UINT trackMenu(HMENU menu, HWND owner, POINT at)
{
    // A pop-up menu closes on a click elsewhere only while its owner is in the foreground.
    SetForegroundWindow(owner);
    // TPM_RETURNCMD hands the id back here instead of sending WM_COMMAND to the owner.
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, owner, nullptr));
    // An empty message gets the owner's queue moving after the tracking, so that the next pop-up
    // opens properly.
    PostMessageW(owner, WM_NULL, 0, 0);
    return chosen;
}

}  // namespace orvenna::win32
