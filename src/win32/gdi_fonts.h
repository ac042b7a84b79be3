#pragma once

#include "win32/windows_api.h"

#include <map>
#include <tuple>

#include "board/catalogue.h"
#include "geometry/board_places.h"

namespace orvenna::win32 {

// The fonts of the board at one dpi: a Japanese Gothic, the design's own face
// where Windows has it, else the first of a fallback list that is installed,
// in the sizes the board gives each label.
class GdiFonts {
public:
    explicit GdiFonts(int dpi);
    ~GdiFonts();
    GdiFonts(const GdiFonts&) = delete;
    GdiFonts& operator=(const GdiFonts&) = delete;

    HFONT defaultFont() { return font(defaultFontSize(scale_)); }
    HFONT labelFont(const LabelDesign& label);
    // The label's font turned a quarter clockwise, so that a line reads top to bottom.
    HFONT sidewaysFont(const LabelDesign& label);
private:
    HFONT font(FontSize size, bool sideways = false);

    PixelScale scale_;
    std::map<std::tuple<int, bool, bool>, HFONT> fonts_;  // pixels, bold, sideways
};

// The face the board is drawn in.
const wchar_t* gothicFace();

}  // namespace orvenna::win32
