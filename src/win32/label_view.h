#pragma once

#include "win32/windows_api.h"

#include <string>
#include <vector>

#include "board/board.h"
#include "win32/board_scale.h"
#include "win32/gdi_fonts.h"

namespace orvenna::win32 {

// One label as the window shows it: the state it was last given, its place in
// pixels and its caption broken into lines, so that a paint only draws.
class LabelView {
public:
    explicit LabelView(const LabelDesign& design) : design_(&design), shown_{} {}

    // Takes the label's present state; false when it looks the same as before.
    bool follow(const LabelState& state, HDC measuring, GdiFonts& fonts, const BoardScale& scale);
    // Places and lays out the shown state again, for a new dpi.
    void relayOut(HDC measuring, GdiFonts& fonts, const BoardScale& scale);

    // Where the label lies while it is visible, else an empty rectangle. An
    // auto-size label grows to hold its caption when that is larger than its design size.
    RECT shownRect() const { return shown_.visible ? rect_ : RECT{}; }
    void paint(HDC dc, GdiFonts& fonts) const;

private:
    const LabelDesign* design_;
    LabelState shown_;
    RECT rect_{};
    RECT inside_{};  // within the border
    std::vector<std::wstring> lines_;
    int pitch_ = 0;
};

// A caption broken into lines no wider than `width` pixels: at spaces where a
// line has one, else between any two characters; "\n" always breaks.
std::vector<std::wstring> wrapCaption(HDC dc, const std::wstring& caption, int width);

}  // namespace orvenna::win32
