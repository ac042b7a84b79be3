/*
 * Checks how changed rectangles are merged into the region to repaint. Each case gives the parts,
 * the rectangles that a merge must not touch and the expected area; repaintRegion is run on them,
 * and its result must also cover every part that is not empty.
 */
#include <QRect>
#include <QRegion>
#include <gtest/gtest.h>

#include <vector>

#include "desktop/repaint_region.h"

namespace orvenna::desktop {
namespace {

// Forms the union, so the order of the rectangles does not matter and empty ones add nothing.
QRegion regionOf(const std::vector<QRect>& rects)
{
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

TEST(RepaintRegion, JoinsPartsNearEachOtherIntoTheirBoundsAndKeepsTheRestApart)
{
    // A gap must be under 8 px to join: parts at x 0 to 3 and from 11 on have 7 px between them.
    constexpr int kNear = 8;
    constexpr int kSlack = 200;
    struct Case {
        const char* what;
        std::vector<QRect> parts;
        std::vector<QRect> exact;
        std::vector<QRect> expected;  // the region's rectangles, as a union
    };
    // Slack is the area the bounds add. A 4 x 68 bound around 67 + 4 px adds 272 - 71 = 201 and is
    // refused; 11 x 21 around 20 + 11 adds 231 - 31 = 200 and is accepted.
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {}},
        {"empty parts", {QRect(), QRect(5, 5, 0, 3)}, {}, {}},
        {"one part", {QRect(10, 10, 5, 5)}, {}, {QRect(10, 10, 5, 5)}},
        {"7 px between, across", {QRect(0, 0, 4, 4), QRect(11, 0, 4, 4)}, {}, {QRect(0, 0, 15, 4)}},
        {"8 px between, across", {QRect(0, 0, 4, 4), QRect(12, 0, 4, 4)}, {}, {QRect(0, 0, 4, 4), QRect(12, 0, 4, 4)}},
        {"7 px between, down and offset", {QRect(0, 0, 4, 4), QRect(2, 11, 4, 4)}, {}, {QRect(0, 0, 6, 15)}},
        {"overlapping", {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10)}, {}, {QRect(0, 0, 15, 15)}},
        {"a chain whose ends lie far apart",
         {QRect(0, 0, 4, 4), QRect(40, 0, 4, 4), QRect(10, 0, 4, 4), QRect(20, 0, 4, 4), QRect(30, 0, 4, 4)},
         {},
         {QRect(0, 0, 44, 4)}},
        {"bounds 201 px more than the two parts",
         {QRect(0, 0, 1, 67), QRect(0, 67, 4, 1)},
         {},
         {QRect(0, 0, 1, 67), QRect(0, 67, 4, 1)}},
        {"bounds 200 px more than the two parts", {QRect(0, 0, 1, 20), QRect(0, 20, 11, 1)}, {}, {QRect(0, 0, 11, 21)}},
        {"bounds that would meet a child widget",
         {QRect(0, 0, 4, 4), QRect(10, 10, 4, 4)},
         {QRect(8, 0, 4, 4)},
         {QRect(0, 0, 4, 4), QRect(10, 10, 4, 4)}},
        {"a child widget beside the bounds",
         {QRect(0, 0, 4, 4), QRect(10, 10, 4, 4)},
         {QRect(14, 0, 4, 4)},
         {QRect(0, 0, 14, 14)}},
        {"one group near a child widget, one not",
         {QRect(0, 0, 4, 4), QRect(6, 6, 4, 4), QRect(100, 0, 4, 4), QRect(108, 0, 4, 4)},
         {QRect(0, 6, 4, 4)},
         {QRect(0, 0, 4, 4), QRect(6, 6, 4, 4), QRect(100, 0, 12, 4)}},
    };
    for (const Case& c : cases) {
        const QRegion region = repaintRegion(c.parts, kNear, kSlack, c.exact);
        EXPECT_EQ(region, regionOf(c.expected)) << c.what;
        // Whatever was joined or kept apart, no changed pixel may be lost. An empty part has
        // nothing to cover and is excused.
        for (const QRect& part : c.parts)
            EXPECT_TRUE(region.contains(part) || part.isEmpty()) << c.what;
    }
}

}  // namespace
}  // namespace orvenna::desktop
