/*
 * Converts between Language values and their two-letter codes; the comparison is exact, so "EN" or
 * "en-US" gives nothing.
 */
#include "language/language.h"

namespace orvenna::language {

std::optional<Language> parseLanguage(std::string_view code)
{
    if (code == "ja")
        return Language::Japanese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view languageCode(Language language)
{
    return language == Language::English ? "en" : "ja";
}

}  // namespace orvenna::language
