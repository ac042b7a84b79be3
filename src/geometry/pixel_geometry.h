#pragma once

#include <cmath>

namespace orvenna {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// A rectangle of whole pixels; right and bottom lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    // Each edge moved inwards by `by` pixels.
    constexpr PixelRect inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kPointsPerInch = 72;

// Twips and points to pixels at a number of pixels per inch, each rounded to
// the nearest pixel: 15 twips a pixel at 96 dpi. At 96 dpi the pixels are the
// logical pixels of a desktop scaled to any factor.
struct PixelScale {
    int dpi = 96;

    int pixels(float twips) const
    {
        return static_cast<int>(std::lround(twips * static_cast<float>(dpi) / static_cast<float>(kTwipsPerInch)));
    }
    int pointsToPixels(float points) const
    {
        return static_cast<int>(std::lround(points * static_cast<float>(dpi) / static_cast<float>(kPointsPerInch)));
    }
    float twips(double pixels) const { return static_cast<float>(pixels * kTwipsPerInch / dpi); }
};

}  // namespace orvenna
