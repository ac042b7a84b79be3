#pragma once

#include "win32/windows_api.h"

#include "language/language.h"

namespace orvenna::win32 {

// The language a Windows user interface language asks for, by the same rule
// as a locale's: its locale name ("ja-JP", "en-GB", "de-DE") read as a
// locale; Japanese for one that names no language.
language::Language languageOfUiLanguage(LANGID uiLanguage);

// The language of this user's Windows user interface.
language::Language userInterfaceLanguage();

}  // namespace orvenna::win32
