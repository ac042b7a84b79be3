#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "geometry/pixel_geometry.h"

namespace orvenna::desktop {

// The board's pixels are Qt's logical pixels.
inline constexpr PixelScale kLogicalPixels{};

inline QRect toQRect(const PixelRect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

inline QPoint toQPoint(PixelPoint p)
{
    return QPoint(p.x, p.y);
}

inline QSize toQSize(PixelSize s)
{
    return QSize(s.width, s.height);
}

}  // namespace orvenna::desktop
