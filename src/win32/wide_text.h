#pragma once

#include <string>
#include <string_view>

namespace orvenna::win32 {

// The board's texts are UTF-8; Windows' wide-character calls take UTF-16.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace orvenna::win32
