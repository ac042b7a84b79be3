#pragma once

#include "win32/windows_api.h"

#include <map>
#include <string>
#include <tuple>

#include "board/catalogue.h"
#include "geometry/board_places.h"
#include "language/language.h"

namespace orvenna::win32 {

// The fonts of the board at one dpi in one language: the first of the
// language's faces that is installed, with the language's charset, in the
// sizes the board gives each label.
class GdiFonts {
public:
    GdiFonts(int dpi, language::Language language);
    ~GdiFonts();
    GdiFonts(const GdiFonts&) = delete;
    GdiFonts& operator=(const GdiFonts&) = delete;

    HFONT defaultFont() { return font(defaultFontSize(scale_)); }
    HFONT boldDefaultFont() { return font({defaultFontSize(scale_).pixels, true}); }
    HFONT labelFont(const LabelDesign& label);
    // The label's font turned a quarter clockwise, so that a line reads top to bottom.
    HFONT sidewaysFont(const LabelDesign& label);
private:
    HFONT font(FontSize size, bool sideways = false);

    PixelScale scale_;
    std::wstring face_;
    BYTE charset_;
    std::map<std::tuple<int, bool, bool>, HFONT> fonts_;  // pixels, bold, sideways
};

}  // namespace orvenna::win32
