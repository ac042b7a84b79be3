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

namespace {

// The part of `inside` that the opaque labels painted over `label` at their
// design places leave uncovered across it, whether or not they show now, so
// that a name stays put: one that reaches in from the right moves the right
// edge in, one from the left the left edge.
PixelRect uncoveredAcross(const LabelDesign& label, PixelRect inside, const PixelScale& scale)
{
    const int middle = inside.left + inside.width() / 2;
    PixelRect room = inside;
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelDesign& over = design(static_cast<LabelId>(i));
        if (over.stack >= label.stack || over.backStyle != BackStyle::Opaque)
            continue;  // painted below it, or nothing it hides
        const PixelRect r{scale.pixels(static_cast<float>(over.left)), scale.pixels(static_cast<float>(over.top)),
                          scale.pixels(static_cast<float>(over.left + over.width)),
                          scale.pixels(static_cast<float>(over.top + over.height))};
        if (r.right <= inside.left || r.left >= inside.right || r.bottom <= inside.top || r.top >= inside.bottom)
            continue;
        if (r.left > middle)
            room.right = std::min(room.right, r.left);
        else if (r.right <= middle)
            room.left = std::max(room.left, r.right);
    }
    return room;
}

}  // namespace

PixelPoint sidewaysOrigin(const LabelDesign& label, const PixelRect& inside, int thickness, const PixelScale& scale)
{
    const PixelRect room = uncoveredAcross(label, inside, scale);
    return {room.left + (room.width() + thickness) / 2, inside.top};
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
