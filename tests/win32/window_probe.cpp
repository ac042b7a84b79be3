// Looks at a running orvenna.exe from another process through the Win32 API:
// its client size, pixels of its board, the focused button, the title and
// whether the notification area shows a balloon; and presses keys on it or
// closes it. One command per run; exit status 0 when what it checks holds.

#include "win32/windows_api.h"

#include <commctrl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "win32/wide_text.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;

using test::fail;
using test::waitFor;
using test::windowText;
using win32::narrow;

// Searches by window class alone, whatever the title says, and goes on for up to 30 seconds. A
// program that is still starting, or whose window is not visible yet, is waited for.
HWND boardWindow()
{
    return waitFor([] {
        HWND window = FindWindowW(L"OrvennaBoard", nullptr);
        return window != nullptr && IsWindowVisible(window) ? window : nullptr;
    }, 30);
}

// There are 1440 twips to an inch, so at 96 dpi a pixel is 15 twips. The division cuts off the
// fraction: 3442 twips give 229 pixels, not 229.5.
int pixels(int twips, int dpi)
{
    return twips * dpi / 1440;
}

// --- client size -------------------------------------------------------------

int checkClientSize(HWND board)
{
    const int dpi = static_cast<int>(GetDpiForWindow(board));
    RECT client;
    GetClientRect(board, &client);
    const FormDesign& form = formDesign();
    // Rounded to the nearest pixel, unlike pixels(), and then compared exactly, so a client area
    // one pixel off fails.
    const long width = std::lround(form.clientWidth * dpi / 1440.0), height = std::lround(form.clientHeight * dpi / 1440.0);
    std::printf("client %ldx%ld at %d dpi, expected %ldx%ld\n", client.right, client.bottom, dpi, width, height);
    const LONG style = GetWindowLongW(board, GWL_STYLE);
    if ((style & WS_THICKFRAME) || (style & WS_MAXIMIZEBOX))
        return fail("the window can be resized");
    return client.right == width && client.bottom == height ? 0 : fail("client size");
}

// --- pixels ------------------------------------------------------------------

class Picture {
public:
    // Copies the client area once into memory. All later reads then see the same moment, even if
    // the board repaints in between.
    explicit Picture(HWND board) : dpi_(static_cast<int>(GetDpiForWindow(board)))
    {
        RECT client;
        GetClientRect(board, &client);
        width_ = client.right;
        height_ = client.bottom;
        BITMAPINFO info{};
        // The negative height asks for rows from top to bottom, which lets atPixel use y * width +
        // x. At 32 bits a pixel the rows need no padding.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC screen = GetDC(board);
        HDC copy = CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        // GDI may batch its drawing calls, so the copy must be completed before the bits are read
        // directly.
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        // The bitmap owns these bits and they go away with DeleteObject, so they are copied out
        // first.
        pixels_.assign(words, words + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        // A bitmap cannot be deleted properly while it is selected into a device context, hence
        // the old one goes back in first.
        SelectObject(copy, previous);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(board, screen);
    }

    // 0xRRGGBB at a point in twips.
    std::uint32_t at(int xTwips, int yTwips) const { return atPixel(pixels(xTwips, dpi_), pixels(yTwips, dpi_)); }
    // The mask drops the unused top byte, leaving 0xRRGGBB. There is no range check: the point
    // must lie inside the client area.
    std::uint32_t atPixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF; }
    int dpi() const { return dpi_; }

private:
    int dpi_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

std::uint32_t rgbOf(COLORREF c)
{
    // A COLORREF holds red in its lowest byte, the reverse of the bitmap's order. Pure blue is
    // 0xFF0000 there and becomes 0x0000FF here.
    return static_cast<std::uint32_t>(GetRValue(c)) << 16 | static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

// A character cell's ink, as a pattern of dark pixels.
std::vector<bool> inkOf(const Picture& picture, const RECT& cell)
{
    std::vector<bool> ink;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) {
            // Dark means that the three channels add up to less than 300 of 765. Black gives 0 and
            // pure blue 255, so both count as ink; yellow and cyan give 510 and do not.
            const std::uint32_t c = picture.atPixel(x, y);
            ink.push_back(((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) < 300);
        }
    return ink;
}

int checkPixels(HWND board)
{
    const Picture picture(board);
    // Asked of the system, because the user's colour scheme decides it; the other expected colours
    // are fixed.
    const std::uint32_t buttonFace = rgbOf(GetSysColor(COLOR_BTNFACE));
    constexpr std::uint32_t blue = 0x0000FF, yellow = 0xFFFF00, cyan = 0x00FFFF;
    struct Spot {
        const char* what;
        int x, y;  // twips
        std::uint32_t colour;
    };
    // What the stacking order decides where controls overlap.
    const Spot spots[] = {
        {"train marker Label37 over the track", 3442, 1237, blue},
        {"track Label22 beside the marker", 3600, 1237, yellow},
        {"tunnel box Label94 over the track", 8640, 1237, buttonFace},
        {"track west of the tunnel", 8300, 1237, yellow},
        {"track over the river Label38", 5887, 1237, yellow},
        {"river Label38 off the track", 5887, 1095, cyan},
        {"track over the river Label52", 10552, 1237, yellow},
        {"river Label52 off the track", 10552, 1500, cyan},
        {"track over the river Label53", 3007, 1237, yellow},
        {"river Label53 off the track", 3007, 1110, cyan},
        {"hidden siding Label125", 3480, 1320, buttonFace},
    };
    int failures = 0;
    for (const Spot& spot : spots) {
        const std::uint32_t got = picture.at(spot.x, spot.y);
        std::printf("%-40s 0x%06X (expected 0x%06X)\n", spot.what, got, spot.colour);
        failures += got == spot.colour ? 0 : 1;
    }
    // "岐阜羽島" reads one character per line, each drawn as its own glyph:
    // boxes in place of missing glyphs would all look the same.
    const LabelDesign& gifu = design(LabelId::Label2);
    // The height of a 9-point line in pixels, at 72 points to the inch: 12 at 96 dpi. The four
    // character cells are stacked at this distance from the label's top.
    const int em = std::lround(9.0 * picture.dpi() / 72.0);
    std::vector<std::vector<bool>> cells;
    for (int line = 0; line < 4; ++line) {
        const int left = pixels(gifu.left, picture.dpi()), top = pixels(gifu.top, picture.dpi()) + line * em;
        cells.push_back(inkOf(picture, RECT{left, top, left + pixels(gifu.width, picture.dpi()), top + em}));
    }
    for (int i = 0; i < 4; ++i) {
        int ink = 0;
        for (bool dark : cells[i])
            ink += dark ? 1 : 0;
        std::printf("岐阜羽島 line %d: %d dark pixels\n", i, ink);
        // A nearly empty cell means that the character was not drawn. Without this test, a single
        // blank line would still differ from the other three and pass the comparison below.
        failures += ink > 8 ? 0 : 1;
        // Compares each cell with the ones before it, six pairs for four lines.
        for (int j = 0; j < i; ++j)
            if (cells[i] == cells[j])
                failures += 1 + fail("lines " + std::to_string(j) + " and " + std::to_string(i) + " look the same");
    }
    return failures == 0 ? 0 : fail(std::to_string(failures) + " pixel checks");
}

// --- acting ------------------------------------------------------------------

HWND focusOf(HWND board)
{
    // GetFocus sees only the calling thread's own focus, so the board's thread is asked from
    // outside. The size must be set for the call to succeed; the handle stays null when nothing
    // has the focus.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(board, nullptr), &info);
    return info.hwndFocus;
}

// Waits a little for the window to give the focus to the button, as it does
// once it has opened; the button shows its design caption, or the one given.
int checkFocus(HWND board, const std::string& button, const std::optional<std::string>& shown)
{
    const std::optional<ButtonId> id = findButton(button);
    if (!id)
        return fail("no button " + button);
    // The caption given on the command line takes the place of the design's, for a board that
    // shows its button under another text.
    const std::string caption = shown ? *shown : std::string(design(*id).caption);
    // The button is recognised by its caption alone, tried ten times a second for 5 seconds.
    HWND focus = waitFor([board, &caption] {
        HWND now = focusOf(board);
        return now != nullptr && windowText(now) == caption ? now : nullptr;
    }, 5);
    std::printf("focus on \"%s\"\n", windowText(focusOf(board)).c_str());
    return focus != nullptr ? 0 : fail("focus");
}

// Whether the notification area shows a balloon: a visible tooltip window in
// the balloon style. Its text stays in the process that shows it; wine gives
// no other process the text of its tooltips.
int checkBalloon()
{
    bool found = false;
    EnumWindows(
        [](HWND window, LPARAM result) {
            wchar_t cls[64] = {};
            GetClassNameW(window, cls, 63);
            if (std::wstring(cls) != TOOLTIPS_CLASSW || !IsWindowVisible(window) ||
                !(GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON))
                return TRUE;
            *reinterpret_cast<bool*>(result) = true;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (!found)
        return fail("no balloon shown");
    std::printf("balloon shown\n");  // the only sign: a program started on wine's desktop gives no exit status
    return 0;
}

int pressKey(HWND board, WPARAM key)
{
    HWND focus = focusOf(board);
    if (focus == nullptr)
        return fail("nothing has the focus");
    // The last argument describes the key: repeat count 1 for the press, and for the release also
    // the two top bits, which say that the key was down and is now going up. Status 0 means only
    // that a focused window was found, not that the key had an effect.
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(narrow(argv[i]));
    if (args.empty()) {
        std::printf("usage: orvenna-window-probe client-size|pixels|focus BUTTON [CAPTION]|key enter|space|close|title|balloon\n");
        return 2;
    }
    if (args[0] == "balloon")
        return checkBalloon();
    HWND board = boardWindow();
    if (board == nullptr)
        return fail("no board window");
    const std::string& command = args[0];
    if (command == "client-size")
        return checkClientSize(board);
    if (command == "pixels")
        return checkPixels(board);
    if (command == "title") {
        std::printf("%s\n", windowText(board).c_str());
        return 0;
    }
    if (command == "focus" && (args.size() == 2 || args.size() == 3))
        return checkFocus(board, args[1], args.size() == 3 ? std::optional(args[2]) : std::nullopt);
    if (command == "close") {
        PostMessageW(board, WM_CLOSE, 0, 0);  // as the title bar's close button does
        return 0;
    }
    if (command == "key" && args.size() == 2)
        return pressKey(board, args[1] == "enter" ? VK_RETURN : VK_SPACE);
    return fail("unknown command " + command);
}
