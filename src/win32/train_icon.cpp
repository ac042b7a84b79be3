/*
 * Paints a train into a memory bitmap with GDI and joins it with an all-opaque mask into an icon.
 * Shapes are given on a 32-unit grid and later ones cover earlier ones, so the drawing order is
 * the stacking order.
 */
#include "win32/train_icon.h"

namespace orvenna::win32 {

namespace {
// Scales both edges rather than the width, so shapes that meet on the grid still meet in the icon:
// at size 16, left 5 and width 26 run from 2 to 15.
void fill(HDC dc, int left, int top, int width, int height, COLORREF colour, int size)
{
    // Drawn on a 32-pixel grid and scaled to the icon's size.
    const RECT r{left * size / 32, top * size / 32, (left + width) * size / 32, (top + height) * size / 32};
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
}  // namespace

HICON trainIcon(int size)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    ReleaseDC(nullptr, screen);

    HGDIOBJ previous = SelectObject(dc, mask);
    PatBlt(dc, 0, 0, size, size, BLACKNESS);  // opaque everywhere
    SelectObject(dc, colour);
    fill(dc, 0, 0, 32, 32, RGB(0, 128, 128), size);
    fill(dc, 0, 27, 32, 3, RGB(255, 255, 0), size);
    // The body with its long rounded nose pointing left.
    const auto at = [size](int x, int y) { return POINT{x * size / 32, y * size / 32}; };
    const POINT body[] = {at(31, 9), at(14, 9), at(6, 9), at(1, 17), at(1, 24), at(31, 24)};
    // The last fill left the DC brush yellow.
    SetDCBrushColor(dc, RGB(255, 255, 255));
    SetDCPenColor(dc, RGB(0, 0, 0));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SelectObject(dc, GetStockObject(DC_PEN));
    BeginPath(dc);
    MoveToEx(dc, body[0].x, body[0].y, nullptr);
    LineTo(dc, body[1].x, body[1].y);
    PolyBezierTo(dc, &body[2], 3);
    LineTo(dc, body[5].x, body[5].y);
    CloseFigure(dc);
    EndPath(dc);
    StrokeAndFillPath(dc);
    fill(dc, 5, 19, 26, 3, RGB(0, 0, 255), size);   // stripe
    fill(dc, 15, 12, 5, 4, RGB(0, 0, 128), size);   // cab window
    for (int x = 22; x < 31; x += 4)
        fill(dc, x, 12, 3, 4, RGB(0, 0, 128), size);  // passenger windows
    // Frees the colour bitmap from the DC; DeleteObject fails on a selected one.
    SelectObject(dc, previous);
    DeleteDC(dc);

    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so these are still ours to delete.
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

}  // namespace orvenna::win32
