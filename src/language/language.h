#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvenna::language {

// The languages the program shows its texts in. The texts are written in
// Japanese; other languages come from their catalogues.
enum class Language : std::uint8_t { Japanese, English };

// "ja" or "en"; nothing for any other code.
std::optional<Language> parseLanguage(std::string_view code);
std::string_view languageCode(Language language);

}  // namespace orvenna::language
