#pragma once

#include "win32/windows_api.h"

#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "geometry/label_layout.h"
#include "win32/gdi_fonts.h"
#include "win32/gdi_geometry.h"

namespace orvenna::win32 {

// One label as the window shows it: the state it was last given and its
// layout, so that a paint only draws.
class LabelView {
public:
    explicit LabelView(const LabelDesign& design) : design_(&design), shown_{} {}

    // Shows this text in place of the caption, in one line turned a quarter
    // clockwise so that it reads top to bottom: a station's name on the route map
    // where its language is not written vertically.
    void showSideways(std::optional<std::wstring> text) { sideways_ = std::move(text); }

    // Takes the label's present state; false when it looks the same as before.
    bool follow(const LabelState& state, HDC measuring, GdiFonts& fonts, const PixelScale& scale);
    // Places and lays out the shown state again, for a new dpi.
    void relayOut(HDC measuring, GdiFonts& fonts, const PixelScale& scale);

    // Where the label lies while it is visible, else an empty rectangle. An
    // auto-size label grows to hold its caption when that is larger than its design size.
    RECT shownRect() const { return shown_.visible ? toRECT(layout_.box.rect) : RECT{}; }
    void paint(HDC dc, GdiFonts& fonts) const;

    // The caption's lines as they are drawn, and the pixels added between their characters.
    const std::vector<CaptionLine<wchar_t>>& lines() const { return layout_.lines; }
    int characterExtra() const { return characterExtra_; }

private:
    void takeBackEmboldening(HDC measuring, const std::wstring& caption, const PixelScale& scale);

    const LabelDesign* design_;
    LabelState shown_;
    std::optional<std::wstring> sideways_;
    LabelLayout<wchar_t> layout_;
    int characterExtra_ = 0;
};

}  // namespace orvenna::win32
