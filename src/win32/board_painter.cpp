/*
 * Paints the board into a memory bitmap and copies parts of it to the window on request. setDpi
 * rebuilds fonts, bitmap and label layouts and repaints everything; follow handles smaller changes
 * by comparing the changed controls with what was last shown and repainting the rectangles that
 * differ. Both end in redraw, which clips to an area, fills the background and repaints what
 * touches it from the bottom up. The label views and linesShown_ hold the state last taken from
 * the board, so a change appears only once follow or setDpi has run.
 */
#include "win32/board_painter.h"

#include "board/board.h"
#include "board/route_map.h"
#include "geometry/board_places.h"
#include "win32/gdi_geometry.h"
#include "win32/wide_text.h"
#include "win32/win32_dialogs.h"

namespace orvenna::win32 {

namespace {

bool isEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace

BoardPainter::BoardPainter(const Board& board, int dpi) : board_(board)
{
    bottomFirst_ = bottomFirst();
    for (int i = 0; i < kLabelCount; ++i)
        labels_.emplace_back(labelDesigns()[i]);
    // Sideways captions are set before setDpi lays the labels out, and the memory context must
    // exist before setDpi selects a bitmap into it.
    showMapStations();
    HDC screen = GetDC(nullptr);
    picture_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    setDpi(dpi);
}

BoardPainter::~BoardPainter()
{
    // A bitmap cannot be deleted while it is selected, so the context's first bitmap goes back in.
    SelectObject(picture_, originalBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(picture_);
}

SIZE BoardPainter::clientSize() const
{
    const PixelSize size = orvenna::clientSize(scale_);
    return SIZE{size.width, size.height};
}

void BoardPainter::showMapStations()
{
    for (int i = 0; i < kLabelCount; ++i) {
        const std::optional<std::string> sideways = sidewaysCaption(board_, static_cast<LabelId>(i));
        labels_[i].showSideways(sideways ? std::optional(widen(*sideways)) : std::nullopt);
    }
}

void BoardPainter::showLanguage()
{
    showMapStations();
    setDpi(scale_.dpi);
}

void BoardPainter::setDpi(int dpi)
{
    scale_.dpi = dpi;
    fonts_ = std::make_unique<GdiFonts>(dpi, board_.translator().language());
    makePicture();
    for (int i = 0; i < kLabelCount; ++i) {
        // The result of follow does not matter here, as the whole picture is redrawn below.
        labels_[i].follow(board_.label(static_cast<LabelId>(i)), picture_, *fonts_, scale_);
        labels_[i].relayOut(picture_, *fonts_, scale_);
    }
    for (int i = 0; i < kLineCount; ++i)
        linesShown_[i] = board_.visible(static_cast<LineId>(i));
    const SIZE size = clientSize();
    redraw(RECT{0, 0, size.cx, size.cy});
}

void BoardPainter::makePicture()
{
    const SIZE size = clientSize();
    HDC screen = GetDC(nullptr);
    // Made to match the screen, because a new memory context holds a monochrome bitmap and would
    // pass that format on.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(picture_, bitmap);
    // The first bitmap displaced is the context's own and is kept for the destructor; later ones
    // are this painter's and are freed.
    if (bitmap_ == nullptr)
        originalBitmap_ = previous;
    else
        DeleteObject(bitmap_);
    bitmap_ = bitmap;
}

std::vector<RECT> BoardPainter::follow(const std::vector<ControlRef>& changed)
{
    std::vector<RECT> dirty;
    for (ControlRef control : changed) {
        if (control.kind == ControlKind::Label) {
            LabelView& label = labels_[control.index];
            const RECT before = label.shownRect();
            if (label.follow(board_.label(static_cast<LabelId>(control.index)), picture_, *fonts_, scale_)) {
                dirty.push_back(before);
                dirty.push_back(label.shownRect());
            }
        } else if (control.kind == ControlKind::Line) {
            bool& shown = linesShown_[control.index];
            if (shown != board_.visible(static_cast<LineId>(control.index))) {
                shown = !shown;
                dirty.push_back(toRECT(lineBounds(static_cast<LineId>(control.index), scale_)));
            }
        }
    }
    // A hidden label has an empty rectangle, so hiding one leaves a single area to redraw, the
    // place where it was. The views of the changed labels have taken their new state by now, so
    // overlapping areas come out right in either order.
    std::erase_if(dirty, isEmpty);
    for (const RECT& area : dirty)
        redraw(area);
    return dirty;
}

void BoardPainter::redraw(const RECT& area)
{
    // Saved so that the clip set below ends with this call.
    const int saved = SaveDC(picture_);
    IntersectClipRect(picture_, area.left, area.top, area.right, area.bottom);
    SetDCBrushColor(picture_, toColorRef(formDesign().backColor));
    FillRect(picture_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    RECT overlap;
    for (const Item& item : bottomFirst_) {
        if (const auto* id = std::get_if<LabelId>(&item)) {
            const LabelView& label = labels_[index(*id)];
            const RECT shown = label.shownRect();
            if (IntersectRect(&overlap, &shown, &area))
                label.paint(picture_, *fonts_);
        } else {
            const LineId line = std::get<LineId>(item);
            const RECT bounds = toRECT(lineBounds(line, scale_));
            if (linesShown_[index(line)] && IntersectRect(&overlap, &bounds, &area))
                paintLine(line);
        }
    }
    RestoreDC(picture_, saved);
}

void BoardPainter::paintLine(LineId line) const
{
    const LineDesign& d = design(line);
    LOGBRUSH brush{BS_SOLID, toColorRef(d.color), 0};
    // A cosmetic pen of alternate pixels is GDI's true dotted line.
    const DWORD style = PS_COSMETIC | (d.style == LineStyle::Dotted ? PS_ALTERNATE : PS_SOLID);
    HPEN pen = ExtCreatePen(style, 1, &brush, 0, nullptr);
    HGDIOBJ previous = SelectObject(picture_, pen);
    const auto [from, to] = lineEnds(line, scale_);
    MoveToEx(picture_, from.x, from.y, nullptr);
    LineTo(picture_, to.x, to.y);
    // LineTo leaves out the end point; the line includes it.
    if (d.style == LineStyle::Solid)
        SetPixelV(picture_, to.x, to.y, brush.lbColor);
    // The pen must leave the context before it can be deleted.
    SelectObject(picture_, previous);
    DeleteObject(pen);
}

void BoardPainter::copyTo(HDC window, const RECT& area) const
{
    BitBlt(window, area.left, area.top, area.right - area.left, area.bottom - area.top, picture_, area.left, area.top,
           SRCCOPY);
}

}  // namespace orvenna::win32
