#pragma once

#include <array>

#include "board/catalogue.h"

// The design of every line, for the catalogue and its compile-time checks.
namespace orvenna::catalogue {

// name, X1, Y1, X2, Y2, colour, style, visible at start, stack
inline constexpr std::array<LineDesign, kLineCount> kLines = {{
    {"Line1", 9450, 1890, 10455, 1905, Colour::rgb(0xFFFFFF), LineStyle::Solid, true, 120},
    {"Line2", 9450, 1920, 10485, 1935, Colour::rgb(0xFF0000), LineStyle::Solid, true, 119},
    {"Line3", 9405, 1950, 10500, 1965, Colour::rgb(0xFF0000), LineStyle::Solid, true, 118},
    {"Line4", 9375, 1995, 10575, 2010, Colour::rgb(0xFF0000), LineStyle::Solid, true, 117},
    {"Line5", 675, 1785, 1485, 900, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 84},
    {"Line6", 915, 1740, 1455, 1110, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 83},
    {"Line7", 1095, 1710, 1650, 1050, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 82},
    {"Line8", 750, 1485, 1335, 885, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 81},
    {"Line9", 10980, 1035, 10650, 1560, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 80},
    {"Line10", 10665, 1755, 11130, 1020, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 79},
    {"Line11", 10770, 1950, 11205, 1200, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 78},
    {"Line12", 10215, 1305, 9825, 1800, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 77},
    {"Line13", 10350, 1365, 9990, 1830, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 76},
    {"Line14", 10440, 1515, 10065, 2025, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 75},
    {"Line15", 9570, 1185, 9090, 1725, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 74},
    {"Line16", 9735, 1230, 9210, 1770, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 73},
    {"Line17", 9795, 1365, 9390, 1785, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 72},
    {"Line18", 8565, 1560, 8865, 1125, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 71},
    {"Line19", 8700, 1635, 9030, 1185, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 70},
    {"Line20", 8805, 1695, 9150, 1245, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 69},
    {"Line21", 8085, 1605, 8400, 1185, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 68},
    {"Line22", 8190, 1665, 8550, 1215, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 67},
    {"Line23", 8280, 1710, 8610, 1305, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 66},
    {"Line24", 7485, 1605, 7920, 1095, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 65},
    {"Line25", 7545, 1650, 8040, 1095, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 64},
    {"Line26", 7590, 1740, 8145, 1185, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 63},
    {"Line27", 6780, 1545, 7275, 1065, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 62},
    {"Line28", 6915, 1605, 7410, 1155, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 61},
    {"Line29", 6960, 1725, 7470, 1215, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 60},
    {"Line30", 6060, 1665, 6390, 1065, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 59},
    {"Line31", 6150, 1680, 6465, 1110, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 58},
    {"Line32", 6270, 1665, 6555, 1170, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 57},
    {"Line33", 5460, 1635, 5865, 1080, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 56},
    {"Line34", 5565, 1710, 6015, 1080, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 55},
    {"Line35", 5700, 1710, 6135, 1155, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 54},
    {"Line36", 4485, 1650, 4935, 1065, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 53},
    {"Line37", 4545, 1785, 5025, 1170, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 52},
    {"Line38", 4785, 1725, 5190, 1140, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 51},
    {"Line39", 3750, 1800, 4275, 1125, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 50},
    {"Line40", 3825, 1905, 4410, 1215, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 49},
    {"Line41", 4050, 1875, 4575, 1200, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 48},
    {"Line42", 3150, 1665, 3600, 1050, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 47},
    {"Line43", 3150, 1875, 3705, 1080, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 46},
    {"Line44", 3300, 1965, 3795, 1155, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 45},
    {"Line45", 2505, 1725, 3105, 1095, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 44},
    {"Line46", 2625, 1800, 3225, 1125, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 43},
    {"Line47", 2700, 1950, 3240, 1275, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 42},
    {"Line48", 1785, 1635, 2235, 1080, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 41},
    {"Line49", 1830, 1770, 2295, 1170, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 40},
    {"Line50", 1905, 1860, 2370, 1305, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 39},
    {"Line51", 60, 1710, 735, 930, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 38},
    {"Line52", 120, 1785, 840, 930, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 37},
    {"Line53", 195, 1890, 840, 1065, Colour::rgb(0xFFFF80), LineStyle::Dotted, false, 36},
}};

}  // namespace orvenna::catalogue
