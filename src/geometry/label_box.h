#pragma once

#include "board/board.h"
#include "geometry/pixel_geometry.h"

namespace orvenna {

// Where a shown label lies in pixels and where its caption may paint.
struct LabelBox {
    PixelRect rect;         // background and border
    PixelRect inside;       // within the border: the caption's room, from its top left
    PixelRect captionClip;  // where the caption is cut off
};

// The box of a label in its present state. An auto-size label grows to hold
// `captionLine`, its caption laid out in one line (width, and the font's height),
// when that is larger than its design size and the caption is not empty.
LabelBox labelBox(const LabelDesign& design, const LabelState& state, const PixelScale& scale, PixelSize captionLine);

// Where a caption line of `width` pixels starts in the label's inside.
int lineLeft(const LabelDesign& design, const PixelRect& inside, int width);

// Where a caption shown sideways, turned a quarter clockwise so that it reads
// top to bottom, starts: its top edge at the inside's top, centred across the
// part of the inside that no opaque label painted over this one covers from
// either side, so that an icon beside a station never hides its name;
// `thickness` is the font's height.
PixelPoint sidewaysOrigin(const LabelDesign& label, const PixelRect& inside, int thickness, const PixelScale& scale);

// Whether a label shows the same in two states, apart from its caption.
bool looksSameButCaption(const LabelState& a, const LabelState& b);
bool looksSame(const LabelState& a, const LabelState& b);

}  // namespace orvenna
