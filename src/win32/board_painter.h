#pragma once

#include "win32/windows_api.h"

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "board/board.h"
#include "board/paint_order.h"
#include "geometry/pixel_geometry.h"
#include "win32/gdi_fonts.h"
#include "win32/label_view.h"

namespace orvenna::win32 {

// Draws the board model with GDI: the form's background, then labels and lines
// from the bottom of the stacking order up. Keeps the whole picture in an
// off-screen bitmap, so a repaint copies finished pixels and nothing flickers.
class BoardPainter {
public:
    BoardPainter(const Board& board, int dpi);
    ~BoardPainter();
    BoardPainter(const BoardPainter&) = delete;
    BoardPainter& operator=(const BoardPainter&) = delete;

    const PixelScale& scale() const { return scale_; }
    GdiFonts& fonts() { return *fonts_; }
    SIZE clientSize() const;

    // Starts over at a new dpi: fonts, places and the whole picture.
    void setDpi(int dpi);
    // Lays the board out again in its language, after a switch.
    void showLanguage();
    // Takes the changed controls' present state and redraws the picture where
    // they were and where they are now; returns those rectangles.
    std::vector<RECT> follow(const std::vector<ControlRef>& changed);
    // Where a label lies in client pixels while it is visible, else an empty rectangle.
    RECT labelRect(LabelId label) const { return labels_[index(label)].shownRect(); }
    // Copies the picture's `area` to the window's device context.
    void copyTo(HDC window, const RECT& area) const;

private:
    using Item = Drawable;

    void redraw(const RECT& area);
    void paintLine(LineId line) const;
    void makePicture();
    // The route map's station names turned where the language needs it.
    void showMapStations();

    const Board& board_;
    PixelScale scale_;
    std::unique_ptr<GdiFonts> fonts_;
    std::vector<Item> bottomFirst_;
    std::vector<LabelView> labels_;
    std::array<bool, kLineCount> linesShown_{};
    HDC picture_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ originalBitmap_ = nullptr;
};

}  // namespace orvenna::win32
