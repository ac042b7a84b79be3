/*
 * Wraps the Win32 calls that create, fill, measure and place child controls, taking and giving
 * text as UTF-8. The measuring functions each hold a Measuring object, which borrows the screen's
 * device context for the length of the call.
 */
#include "win32/window_controls.h"

#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

// A device context of the screen with the font selected, for measuring.
class Measuring {
public:
    explicit Measuring(HFONT font) : dc_(GetDC(nullptr)), old_(SelectObject(dc_, font)) {}
    ~Measuring()
    {
        // The former font goes back in before the context is released, so the caller's font does
        // not stay selected there.
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
    HDC dc() const { return dc_; }

private:
    // Declared before old_, since members are initialised in this order and old_ comes from
    // selecting into dc_.
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace

HWND createControl(HWND parent, const wchar_t* windowClass, DWORD style, UINT id, DWORD exStyle)
{
    // For a child window the menu argument carries the control's id. The size stays zero until
    // place is called.
    return CreateWindowExW(exStyle, windowClass, nullptr, WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void setText(HWND control, const std::string& text)
{
    if (textOf(control) != text)
        SetWindowTextW(control, widen(text).c_str());
}

std::string textOf(HWND control)
{
    // One extra character for the closing null: "abc" needs a buffer of 4, and the resize to the
    // copied count brings it back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

SIZE textSize(HFONT font, const std::string& text)
{
    const Measuring measuring(font);
    const std::wstring wide = widen(text);
    SIZE size{};
    GetTextExtentPoint32W(measuring.dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return size;
}

int wrappedHeight(HFONT font, const std::string& text, int width)
{
    const Measuring measuring(font);
    const std::wstring wide = widen(text);
    // DT_CALCRECT draws nothing and only extends the rectangle; as the top is 0, its bottom is the
    // height.
    RECT area{0, 0, width, 0};
    DrawTextW(measuring.dc(), wide.c_str(), static_cast<int>(wide.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return area.bottom;
}

int lineHeight(HFONT font)
{
    const Measuring measuring(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.dc(), &metrics);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

void place(HWND control, int x, int y, int width, int height)
{
    // Leaves the stacking order alone, which is also the order the Tab key follows.
    SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace orvenna::win32
