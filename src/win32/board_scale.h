#pragma once

#include <cmath>

#include "board/catalogue.h"

namespace orvenna::win32 {

// Twips to device pixels at the window's dpi: 15 twips a pixel at 96 dpi.
struct BoardScale {
    int dpi = 96;

    int pixels(float twips) const
    {
        return static_cast<int>(std::lround(twips * static_cast<float>(dpi) / 1440.0f));
    }
    float twips(int pixels) const { return static_cast<float>(pixels) * 1440.0f / static_cast<float>(dpi); }
};

}  // namespace orvenna::win32
