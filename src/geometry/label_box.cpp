#include "geometry/label_box.h"

#include <algorithm>

#include "platform/hot_path.h"

namespace orvenna {

ORVENNA_HOT_PATH LabelBox labelBox(const LabelDesign& design, const LabelState& state, const PixelScale& scale,
                                   PixelSize captionLine)
{
    LabelBox box;
    box.rect = {scale.pixels(state.left), scale.pixels(state.top), scale.pixels(state.left + state.width),
                scale.pixels(state.top + static_cast<float>(design.height))};
    if (design.autoSize && !state.caption.empty()) {
        box.rect.right = std::max(box.rect.right, box.rect.left + captionLine.width);
        box.rect.bottom = std::max(box.rect.bottom, box.rect.top + captionLine.height);
    }
    box.inside = design.border == Border::None ? box.rect : box.rect.inset(1);
    // A single line is cut off at the border, as a toolkit's text drawing
    // does; a wrapped caption at the label's edge.
    box.captionClip = design.autoSize ? box.inside : box.rect;
    return box;
}

int lineLeft(const LabelDesign& design, const PixelRect& inside, int width)
{
    if (design.alignment == Alignment::Centre)
        return inside.left + (inside.width() - width) / 2;
    return inside.left;
}

PixelPoint sidewaysOrigin(const PixelRect& inside, int thickness)
{
    return {inside.left + (inside.width() + thickness) / 2, inside.top};
}

ORVENNA_HOT_PATH bool looksSameButCaption(const LabelState& a, const LabelState& b)
{
    return a.visible == b.visible && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.backColor == b.backColor && a.foreColor == b.foreColor;
}

ORVENNA_HOT_PATH bool looksSame(const LabelState& a, const LabelState& b)
{
    return looksSameButCaption(a, b) && a.caption == b.caption;
}

}  // namespace orvenna
