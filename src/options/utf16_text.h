#pragma once

#include <string>
#include <string_view>

namespace orvenna::options {

// Windows hands over its command line in UTF-16 and takes file names in it.
// These carry such text through the program's UTF-8 strings and back without
// changing a unit: a lone surrogate, which no UTF-8 has, gets the three bytes
// of its code point, so that every name the user gave opens the same file.
std::string utf8FromUtf16(std::u16string_view text);
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace orvenna::options
