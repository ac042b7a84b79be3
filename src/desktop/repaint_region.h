#pragma once

#include <QRect>
#include <QRegion>
#include <span>

namespace orvenna::desktop {

// The region to repaint for `parts`: the parts less than `near` pixels apart
// gathered into the rectangle that bounds them, as long as that
// rectangle covers at most `slack` pixels more than the two it joins. Each
// rectangle of a repaint costs a fill, an image sent to the X server and a
// more complex clip, which outweigh a few hundred pixels more painted. A group
// whose bounds would meet one of `exact` (a child widget that would be
// repainted with it) keeps its own parts instead.
QRegion repaintRegion(std::span<const QRect> parts, int near, int slack, std::span<const QRect> exact);

}  // namespace orvenna::desktop
