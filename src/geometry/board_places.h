#pragma once

#include "board/catalogue.h"
#include "geometry/pixel_geometry.h"

namespace orvenna {

// Where the form and its fixed controls lie in pixels, the same in every front
// end at the same scale.

// The form's client area, from its top left.
PixelSize clientSize(const PixelScale& scale);
// Where the design puts the client area's top left on the screen.
PixelPoint clientOrigin(const PixelScale& scale);
PixelRect buttonRect(ButtonId button, const PixelScale& scale);

// A line from one end to the other, both ends drawn.
struct LineEnds {
    PixelPoint from;
    PixelPoint to;
};
LineEnds lineEnds(LineId line, const PixelScale& scale);
// The pixels a line may touch: its ends' bounds and one pixel around them, for
// a pen that a toolkit may centre between pixels.
PixelRect lineBounds(LineId line, const PixelScale& scale);

// A label's font in pixels: the window's default of 9 points unless its design
// names one. Wrapped lines of a caption are one em apart.
struct FontSize {
    int pixels = 0;
    bool bold = false;
};
FontSize defaultFontSize(const PixelScale& scale);
FontSize labelFontSize(const LabelDesign& label, const PixelScale& scale);
int linePitch(const LabelDesign& label, const PixelScale& scale);

}  // namespace orvenna
