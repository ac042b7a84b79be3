/*
 * Turns the program's pixel rectangle into the RECT that Windows takes.
 */
#pragma once

#include "win32/windows_api.h"

#include "geometry/pixel_geometry.h"

namespace orvenna::win32 {

inline RECT toRECT(const PixelRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

}  // namespace orvenna::win32
