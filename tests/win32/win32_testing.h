#pragma once

#include "win32/windows_api.h"

#include <functional>
#include <string>

namespace orvenna::test {

// Reports a failed check on standard output; returns the failing exit status 1.
int fail(const std::string& what);

// Waits up to `seconds` for `find` to give a window.
HWND waitFor(const std::function<HWND()>& find, int seconds);

// A window's text (a caption, a button's label), in UTF-8.
std::string windowText(HWND window);

}  // namespace orvenna::test
