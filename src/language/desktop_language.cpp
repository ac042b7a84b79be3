#include "language/desktop_language.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <optional>

namespace orvenna::language {

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The language part of a locale name, before its territory, code set and modifier.
std::string_view languagePart(std::string_view localeName)
{
    return localeName.substr(0, localeName.find_first_of("_-.@"));
}

bool namesNoLanguage(std::string_view localeName)
{
    const std::string_view part = languagePart(localeName);
    return part.empty() || part == "C" || part == "POSIX";
}

// The offered language of a name's longest locale name that the name is or
// starts with ("zh_Hant_TW": "zh_Hant" before "zh"), '-' read as '_'; Japanese
// for a name that names no language, the texts as written.
std::optional<Language> catalogued(std::string_view localeName)
{
    if (namesNoLanguage(localeName))
        return Language::Japanese;
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    std::replace(name.begin(), name.end(), '-', '_');
    std::optional<Language> best;
    std::size_t bestLength = 0;
    for (const LanguageRow& row : languageRows()) {
        if (!isOffered(row.language))
            continue;
        for (std::string_view known : row.localeNames) {
            const bool names = name == known || (name.starts_with(known) && name[known.size()] == '_');
            if (names && known.size() > bestLength) {
                best = row.language;
                bestLength = known.size();
            }
        }
    }
    return best;
}

}  // namespace

Language languageOfLocale(std::string_view localeName)
{
    return catalogued(localeName).value_or(Language::English);
}

Language languageOfLocale(const LocaleVariables& variables)
{
    std::string_view locale = variables.lcAll;
    if (locale.empty())
        locale = variables.lcMessages;
    if (locale.empty())
        locale = variables.lang;
    if (namesNoLanguage(locale))
        return Language::Japanese;
    std::string_view list = variables.languageList;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view name = list.substr(0, colon);
        if (!name.empty())
            if (const std::optional<Language> language = catalogued(name))
                return *language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return languageOfLocale(locale);
}

LocaleVariables localeVariables()
{
    return {variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"), variable("LANGUAGE")};
}

}  // namespace orvenna::language
