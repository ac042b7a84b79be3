#pragma once

#include "win32/windows_api.h"

#include <cstdint>
#include <optional>

#include "language/language.h"

namespace orvenna::win32 {

// The commands of the board's own context menu, which the behaviour does not use.
enum class ContextCommand : std::uint16_t {
    OpenCompanion = 0x7000,
    AlwaysOnTop,
    RestoreColours,
    HowToUse,
    About,
    // The language switch: one command for each language, in the order of their rows.
    FirstLanguage = 0x7010,
};

// The language switch's command for the language, and the language of a command.
ContextCommand languageCommand(language::Language language);
std::optional<language::Language> languageOf(ContextCommand command);
// Whether the menu id is one of the context menu's commands, a language's among
// them only where the language is offered.
bool isContextCommand(UINT id);

// What the menu shows checked.
struct ContextMenuState {
    language::Language language;
    bool alwaysOnTop;
};

// Opens the board's context menu there, in screen coordinates, in the
// language shown, and returns the command chosen from it, if any.
std::optional<ContextCommand> trackContextMenu(HWND owner, POINT at, const ContextMenuState& state);

}  // namespace orvenna::win32
