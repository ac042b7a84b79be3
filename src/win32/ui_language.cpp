/*
 * Turns the user's Windows display language into one of the program's languages by way of its
 * locale name.
 */
#include "win32/ui_language.h"

#include "language/desktop_language.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

language::Language languageOfUiLanguage(LANGID uiLanguage)
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    // A failed lookup passes on an empty name.
    if (LCIDToLocaleName(MAKELCID(uiLanguage, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        name[0] = L'\0';
    return language::languageOfLocale(std::string_view(narrow(name)));
}

language::Language userInterfaceLanguage() { return languageOfUiLanguage(GetUserDefaultUILanguage()); }

}  // namespace orvenna::win32
