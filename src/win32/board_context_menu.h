#pragma once

#include "win32/windows_api.h"

#include <cstdint>
#include <optional>

#include "language/language.h"

namespace orvenna::win32 {

// The commands of the board's own context menu, which the behaviour does not use.
enum class ContextCommand : std::uint16_t {
    AlwaysOnTop = 0x7000,
    Japanese,
    English,
    RestoreColours,
    HowToUse,
    About,
};

// What the menu shows checked.
struct ContextMenuState {
    language::Language language;
    bool alwaysOnTop;
};

// Opens the board's context menu there, in screen coordinates, in the
// language shown, and returns the command chosen from it, if any.
std::optional<ContextCommand> trackContextMenu(HWND owner, POINT at, const ContextMenuState& state);

}  // namespace orvenna::win32
