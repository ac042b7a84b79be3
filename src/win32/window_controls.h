#pragma once

#include "win32/windows_api.h"

#include <string>

namespace orvenna::win32 {

// A child control of the window class given, hidden until its page is shown.
HWND createControl(HWND parent, const wchar_t* windowClass, DWORD style, UINT id = 0, DWORD exStyle = 0);
// Sets the control's text only when it differs, so that nothing flickers and
// screen readers hear of real changes only.
void setText(HWND control, const std::string& text);
std::string textOf(HWND control);
// The size of the text in the font on one line, and its height wrapped to `width`.
SIZE textSize(HFONT font, const std::string& text);
int wrappedHeight(HFONT font, const std::string& text, int width);
// The height of a line of text in the font, with the room a control gives it.
int lineHeight(HFONT font);
void place(HWND control, int x, int y, int width, int height);

}  // namespace orvenna::win32
