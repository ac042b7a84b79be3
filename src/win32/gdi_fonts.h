#pragma once

#include "win32/windows_api.h"

#include <map>
#include <tuple>

#include "board/catalogue.h"

namespace orvenna::win32 {

// The fonts of the board at one dpi: a Japanese Gothic, the design's own face
// where Windows has it, else the first of a fallback list that is installed.
// The window's default font is 9 points; a label with a font of its own gets
// its size and weight. Sizes are whole pixels, the em being the line pitch.
class GdiFonts {
public:
    explicit GdiFonts(int dpi);
    ~GdiFonts();
    GdiFonts(const GdiFonts&) = delete;
    GdiFonts& operator=(const GdiFonts&) = delete;

    HFONT defaultFont() { return font(kDefaultPoints, false); }
    HFONT labelFont(const LabelDesign& label);
    // The label's font turned a quarter clockwise, so that a line reads top to bottom.
    HFONT sidewaysFont(const LabelDesign& label);
    // The em of a label's font in pixels.
    int linePitch(const LabelDesign& label) const;

private:
    static constexpr float kDefaultPoints = 9.0f;
    int pixels(float points) const;
    HFONT font(float points, bool bold, bool sideways = false);

    int dpi_;
    std::map<std::tuple<int, bool, bool>, HFONT> fonts_;  // pixels, bold, sideways
};

// The face the board is drawn in.
const wchar_t* gothicFace();

}  // namespace orvenna::win32
