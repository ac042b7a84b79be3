/*
 * Gives the window checks a way to count failures, to poll for a window and to read window text.
 */
#include "win32_testing.h"

#include <cstdio>

#include "win32/wide_text.h"

namespace orvenna::test {

int fail(const std::string& what)
{
    std::printf("FAIL %s\n", what.c_str());
    return 1;
}

HWND waitFor(const std::function<HWND()>& find, int seconds)
{
    // Ten tries a second, so 5 seconds allow 50 tries; zero or fewer seconds return null without
    // calling `find`.
    for (int i = 0; i < seconds * 10; ++i) {
        if (HWND found = find())
            return found;
        Sleep(100);
    }
    return nullptr;
}

std::string windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return win32::narrow(text);
}

}  // namespace orvenna::test
