/*
 * Builds the board's context menu afresh for each opening, tracks it and turns the chosen id back
 * into a command. Language commands have a range of ids of their own, which languageCommand and
 * languageOf convert from and to a language, so that trackContextMenu fills the submenu in a loop
 * and its caller can tell a language from a fixed command.
 */
#include "win32/board_context_menu.h"

#include <vector>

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

ContextCommand languageCommand(language::Language language)
{
    return static_cast<ContextCommand>(idOf(ContextCommand::FirstLanguage) + static_cast<UINT>(language));
}

std::optional<language::Language> languageOf(ContextCommand command)
{
    const UINT id = idOf(command);
    // The range test comes before the subtraction, which would wrap round for a smaller unsigned
    // id. With FirstLanguage at 0x7010, id 0x7012 gives the language of value 2.
    if (id < idOf(ContextCommand::FirstLanguage) || id >= idOf(ContextCommand::FirstLanguage) + language::kLanguageCount)
        return std::nullopt;
    const auto language = static_cast<language::Language>(id - idOf(ContextCommand::FirstLanguage));
    return language::isOffered(language) ? std::optional(language) : std::nullopt;
}

bool isContextCommand(UINT id)
{
    const auto command = static_cast<ContextCommand>(id);
    // The fixed commands run from 0x7000 to 0x7004 in the order of the enum, so a new one belongs
    // between OpenCompanion and About.
    return (id >= idOf(ContextCommand::OpenCompanion) && id <= idOf(ContextCommand::About)) || languageOf(command);
}

std::optional<ContextCommand> trackContextMenu(HWND owner, POINT at, const ContextMenuState& state)
{
    const companion::Captions& captions = companion::captions(state.language);
    HMENU languages = CreatePopupMenu();
    const std::vector<language::Language> offered = language::offeredLanguages();
    for (const language::Language language : offered)
        add(languages, languageCommand(language), std::string(companion::nativeLanguageName(language)));
    // The radio group spans the ids from the first offered language to the last, so the list must
    // not be empty.
    CheckMenuRadioItem(languages, idOf(languageCommand(offered.front())), idOf(languageCommand(offered.back())),
                       idOf(languageCommand(state.language)), MF_BYCOMMAND);
    HMENU menu = CreatePopupMenu();
    add(menu, ContextCommand::OpenCompanion, captions.openCompanion + "\tCtrl+T");
    add(menu, ContextCommand::AlwaysOnTop, captions.alwaysOnTop, state.alwaysOnTop);
    AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(languages), widen(captions.languageMenu).c_str());
    add(menu, ContextCommand::RestoreColours, captions.restoreColours);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(menu, ContextCommand::HowToUse, captions.howToUse);
    add(menu, ContextCommand::About, captions.about);
    const UINT chosen = trackMenu(menu, owner, at);
    DestroyMenu(menu);  // and the language menu within it
    // Closing the menu without a choice gives 0, which is no command.
    if (!isContextCommand(chosen))
        return std::nullopt;
    return static_cast<ContextCommand>(chosen);
}

}  // namespace orvenna::win32
