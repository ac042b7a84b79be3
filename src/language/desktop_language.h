#pragma once

#include <string_view>

#include "language/language.h"

namespace orvenna::language {

// The locale variables that name the language of messages, as the
// environment holds them; an unset variable is empty.
struct LocaleVariables {
    std::string_view lcAll;
    std::string_view lcMessages;
    std::string_view lang;
    std::string_view languageList;  // LANGUAGE: names separated by ':'
};

// The language a locale name ("ja_JP.UTF-8", "en-GB", "zh_TW", "de", "C") asks
// for: Japanese where it names no language (empty, "C", "POSIX", "C.UTF-8"),
// as the texts are written; the offered language whose locale names it
// starts with; English for any other language, since someone who reads none
// of them reads English more likely than Japanese.
Language languageOfLocale(std::string_view localeName);

// The language the desktop's locale asks for, in the order the C library's
// messages follow: the first of LC_ALL, LC_MESSAGES and LANG that is set
// gives the locale; where that names a language, the names of LANGUAGE come
// before it, and the first of them all with a catalogue wins.
Language languageOfLocale(const LocaleVariables& variables);

// The variables of this process's environment.
LocaleVariables localeVariables();

}  // namespace orvenna::language
