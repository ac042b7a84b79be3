/*
 * Turns the design's twips into pixels through the caller's PixelScale. Nothing is stored, so
 * every result follows from the design and the scale alone.
 */
#include "geometry/board_places.h"

#include <algorithm>

namespace orvenna {

namespace {
constexpr float kDefaultPoints = 9.0f;
// At 15 twips to a pixel, the origin 315, 1155 comes to 21, 77.
constexpr int kClientLeftTwips = 315;
constexpr int kClientTopTwips = 1155;

PixelPoint pointAt(int xTwips, int yTwips, const PixelScale& scale)
{
    return {scale.pixels(static_cast<float>(xTwips)), scale.pixels(static_cast<float>(yTwips))};
}
}  // namespace

PixelSize clientSize(const PixelScale& scale)
{
    const FormDesign& form = formDesign();
    return {scale.pixels(static_cast<float>(form.clientWidth)), scale.pixels(static_cast<float>(form.clientHeight))};
}

PixelPoint clientOrigin(const PixelScale& scale)
{
    return pointAt(kClientLeftTwips, kClientTopTwips, scale);
}

PixelRect buttonRect(ButtonId button, const PixelScale& scale)
{
    const ButtonDesign& b = design(button);
    // Both corners are converted from twips, rather than adding a rounded width to the left edge,
    // so that controls sharing an edge in the design share it in pixels.
    const PixelPoint topLeft = pointAt(b.left, b.top, scale);
    const PixelPoint bottomRight = pointAt(b.left + b.width, b.top + b.height, scale);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

LineEnds lineEnds(LineId line, const PixelScale& scale)
{
    const LineDesign& d = design(line);
    return {pointAt(d.x1, d.y1, scale), pointAt(d.x2, d.y2, scale)};
}

PixelRect lineBounds(LineId line, const PixelScale& scale)
{
    // The ends may come in either order, hence min and max. A line from 10, 20 to 30, 20 gives 9,
    // 19, 32, 22, as right and bottom lie one past the last pixel.
    const auto [a, b] = lineEnds(line, scale);
    return {std::min(a.x, b.x) - 1, std::min(a.y, b.y) - 1, std::max(a.x, b.x) + 2, std::max(a.y, b.y) + 2};
}

FontSize defaultFontSize(const PixelScale& scale)
{
    return {scale.pointsToPixels(kDefaultPoints), false};
}

FontSize labelFontSize(const LabelDesign& label, const PixelScale& scale)
{
    if (!label.font)
        return defaultFontSize(scale);
    return {scale.pointsToPixels(label.font->points), label.font->bold};
}

int linePitch(const LabelDesign& label, const PixelScale& scale)
{
    return labelFontSize(label, scale).pixels;
}

}  // namespace orvenna
