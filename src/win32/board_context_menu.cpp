#include "win32/board_context_menu.h"

#include "companion/companion_texts.h"
#include "win32/board_menus.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

UINT idOf(ContextCommand command) { return static_cast<UINT>(command); }

void add(HMENU menu, ContextCommand command, const std::string& text, bool checked = false)
{
    AppendMenuW(menu, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), idOf(command), widen(text).c_str());
}

}  // namespace

std::optional<ContextCommand> trackContextMenu(HWND owner, POINT at, const ContextMenuState& state)
{
    const companion::Captions& captions = companion::captions(state.language);
    HMENU languages = CreatePopupMenu();
    for (const auto& [language, command] : {std::pair{language::Language::Japanese, ContextCommand::Japanese},
                                           std::pair{language::Language::English, ContextCommand::English}})
        add(languages, command, std::string(companion::nativeLanguageName(language)));
    CheckMenuRadioItem(languages, idOf(ContextCommand::Japanese), idOf(ContextCommand::English),
                       idOf(state.language == language::Language::English ? ContextCommand::English
                                                                          : ContextCommand::Japanese),
                       MF_BYCOMMAND);
    HMENU menu = CreatePopupMenu();
    add(menu, ContextCommand::AlwaysOnTop, captions.alwaysOnTop, state.alwaysOnTop);
    AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(languages), widen(captions.languageMenu).c_str());
    add(menu, ContextCommand::RestoreColours, captions.restoreColours);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(menu, ContextCommand::HowToUse, captions.howToUse);
    add(menu, ContextCommand::About, captions.about);
    const UINT chosen = trackMenu(menu, owner, at);
    DestroyMenu(menu);  // and the language menu within it
    if (chosen < idOf(ContextCommand::AlwaysOnTop) || chosen > idOf(ContextCommand::About))
        return std::nullopt;
    return static_cast<ContextCommand>(chosen);
}

}  // namespace orvenna::win32
