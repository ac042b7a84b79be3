#pragma once

// Named colours, groups of labels and the route map's scale as the tests expect
// them, written down once here rather than read back from the core's own tables.

#include <array>
#include <span>

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/catalogue.h"
#include "board/control_roles.h"
#include "values/colour.h"

namespace orvenna::support {

// Colours of the window view and its scenery, as 0xBBGGRR.
inline constexpr Colour kNavy = Colour::rgb(0x800000);          // the sky in the snow
inline constexpr Colour kPalePink = Colour::rgb(0xFFC0FF);      // arrived at the terminus
inline constexpr Colour kTreeGreen = Colour::rgb(0x008000);     // conifer and ball tree
inline constexpr Colour kLightGreen = Colour::rgb(0x00C000);    // heavy ball tree and heavy conifer
// The warm tree colours of the autumn tint, in the order of kTreeGlyphs.
inline constexpr Colour kOlive = Colour::rgb(0x00C0C0);
inline constexpr Colour kOrangeBrown = Colour::rgb(0x0040C0);
inline constexpr Colour kDarkRed = Colour::rgb(0x0000C0);
inline constexpr Colour kYellow = Colour::rgb(0x00FFFF);

// The tree glyphs that the snow whitens and the tints colour: conifer, ball
// tree, heavy ball tree, heavy conifer.
inline constexpr std::array kTreeGlyphs = {LabelId::Label75, LabelId::Label78, LabelId::Label82,
                                           LabelId::Label90};
// The station names of the route map, Tokyo to Kyoto and Shin-Osaka to Shin-Yokohama.
inline constexpr std::array kStationsButShinOsaka = {
    LabelId::Label1,  LabelId::Label7,  LabelId::Label8,  LabelId::Label9,  LabelId::Label10,
    LabelId::Label11, LabelId::Label12, LabelId::Label13, LabelId::Label14, LabelId::Label15,
    LabelId::Label16, LabelId::Label17, LabelId::Label2,  LabelId::Label18, LabelId::Label3};
inline constexpr std::array kStationsButTokyo = {
    LabelId::Label19, LabelId::Label3,  LabelId::Label18, LabelId::Label2,  LabelId::Label17,
    LabelId::Label16, LabelId::Label15, LabelId::Label14, LabelId::Label13, LabelId::Label12,
    LabelId::Label11, LabelId::Label10, LabelId::Label9,  LabelId::Label8,  LabelId::Label7};

// Where the train marker's left edge stands that many map steps east of
// Shin-Osaka: 43.933 twips a step from 450, in double precision, kept as single.
inline float markerLeftAt(int stepsFromShinOsaka)
{
    return static_cast<float>(stepsFromShinOsaka * 43.933 + 450);
}

// Expects every label of the group shown, or every one hidden.
inline void expectAllVisible(const Board& board, std::span<const LabelId> labels, bool visible)
{
    for (LabelId id : labels)
        EXPECT_EQ(board.label(id).visible, visible) << design(id).name;
}

}  // namespace orvenna::support
