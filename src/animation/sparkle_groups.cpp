/*
 * Holds the fixed table of which dotted lines belong to which station's sparkle, and how many each
 * group has. Callers either walk the whole table or look up one row by its enumerator.
 */
#include "animation/sparkle_groups.h"

namespace orvenna::animation {

namespace {
using enum LineId;

constexpr SparkleGroup three(LineId a, LineId b, LineId c)
{
    // The fourth slot has to hold something, so c is repeated; the count of 3 keeps lines() from
    // handing it out twice.
    return {SparklePattern::ThreeLine, {a, b, c, c}, 3};
}
}  // namespace

const std::array<SparkleGroup, kSparkleGroupCount>& sparkleGroups()
{
    // Rows must stand in the order of SparkleGroupId, because the enumerator is the index. A
    // forgotten row would still compile and leave an empty group at the end.
    static constexpr std::array<SparkleGroup, kSparkleGroupCount> groups = {{
        {SparklePattern::FourLine, {Line5, Line6, Line7, Line8}, 4},  // Kyoto
        three(Line9, Line10, Line11),                                 // Tokyo
        three(Line12, Line13, Line14),                                // Shin-Yokohama
        three(Line15, Line16, Line17),                                // Odawara
        three(Line18, Line19, Line20),                                // Atami
        three(Line21, Line22, Line23),                                // Mishima
        three(Line24, Line25, Line26),                                // Shin-Fuji
        three(Line27, Line28, Line29),                                // Shizuoka
        three(Line30, Line31, Line32),                                // Kakegawa
        three(Line33, Line34, Line35),                                // Hamamatsu
        three(Line38, Line36, Line37),                                // Toyohashi: A is Line38
        three(Line39, Line40, Line41),                                // Mikawa-Anjo
        three(Line42, Line43, Line44),                                // Nagoya
        three(Line45, Line46, Line47),                                // Gifu-Hashima
        three(Line48, Line49, Line50),                                // Maibara
        three(Line51, Line52, Line53),                                // Shin-Osaka
    }};
    return groups;
}

const SparkleGroup& sparkleGroup(SparkleGroupId id)
{
    // Nagoya, for example, is enumerator 12 and so gets the row with Line42 to Line44. The index
    // is not checked, so id must be one of the enumerators.
    return sparkleGroups()[static_cast<std::size_t>(id)];
}

}  // namespace orvenna::animation
