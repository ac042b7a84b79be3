/*
 * Checks an index that finds the items near an area by the 32 px columns they span, without
 * comparing heights. Items enter, move and leave through move(), which takes the old and the new
 * rectangle, so a caller has to remember where an item was last put. near() answers with a set
 * that forEach() walks in ascending order, and keepAbove() cuts such a set down to the higher
 * items.
 */
#include <QRect>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "desktop/column_index.h"

namespace orvenna::desktop {
namespace {

std::vector<std::size_t> listed(const ColumnIndex::Items& items)
{
    std::vector<std::size_t> list;
    items.forEach([&list](std::size_t item) { list.push_back(item); });
    return list;
}

// A board 100 px wide (columns of 32 px: 0–31, 32–63, 64–95, 96–99).
struct Placed {
    std::size_t item;
    QRect rect;
};
const std::vector<Placed> kPlaced = {
    {0, QRect(0, 0, 1, 1)},         // the first pixel
    {5, QRect(31, 10, 2, 2)},       // across the first columns' edge
    {63, QRect(-20, 0, 25, 5)},     // partly left of the board
    {64, QRect(95, 0, 40, 5)},      // partly right of it
    {70, QRect(-30, 0, 10, 5)},     // wholly left of it
    {71, QRect(100, 0, 10, 5)},     // wholly right of it
    {130, QRect()},                 // hidden
    {191, QRect(40, 100, 10, 10)},  // the last item there can be
};

TEST(ColumnIndex, FindsEveryItemThatMeetsAnAreaBottomFirstAndNothingOffTheBoard)
{
    ColumnIndex index(100);
    // An empty old rectangle says that the item stood in no column so far.
    for (const Placed& p : kPlaced)
        index.move(p.item, QRect(), p.rect);

    struct Case {
        QRect area;
        std::vector<std::size_t> mustHave;  // items whose rectangle meets the area
        std::vector<std::size_t> mustLack;  // items in no column the area spans
    };
    const std::vector<Case> cases = {
        {QRect(0, 0, 1, 1), {0, 63}, {64, 191}},
        {QRect(32, 11, 1, 1), {5}, {0, 63, 64}},
        {QRect(99, 0, 1, 1), {64}, {0, 5, 63, 191}},
        {QRect(0, 0, 100, 200), {0, 5, 63, 64, 191}, {70, 71, 130}},
        {QRect(-50, 0, 40, 5), {}, {0, 5, 63, 64, 70, 71, 191}},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> near = listed(index.near(c.area));
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
        // An item may be in neither list: for the area at 0,0 item 5 does not meet it but shares
        // the column 0–31, so finding it is allowed and not demanded.
        for (std::size_t item : c.mustHave)
            EXPECT_NE(std::find(near.begin(), near.end(), item), near.end()) << item << " near " << c.area.x();
        for (std::size_t item : c.mustLack)
            EXPECT_EQ(std::find(near.begin(), near.end(), item), near.end()) << item << " near " << c.area.x();
    }

    // Two rectangles far apart leave out the columns between them.
    const std::vector<std::size_t> apart = listed(index.near(QRegion(0, 0, 1, 1) + QRegion(99, 0, 1, 1)));
    // Item 5 is here through its column alone, as it starts at y 10. Item 191 covers x 40–49,
    // within the column 32–63 that neither rectangle touches, so it stays out.
    EXPECT_EQ(apart, (std::vector<std::size_t>{0, 5, 63, 64}));
}

TEST(ColumnIndex, AnItemThatMovesOrHidesIsFoundOnlyWhereItIsNow)
{
    ColumnIndex index(100);
    index.move(7, QRect(), QRect(0, 0, 10, 10));
    index.move(8, QRect(), QRect(5, 5, 10, 10));
    // The old rectangle names the columns to leave: item 7 goes from the column 0–31 to 64–95, and
    // the two lookups below check both ends of the move.
    index.move(7, QRect(0, 0, 10, 10), QRect(70, 0, 10, 10));
    EXPECT_EQ(listed(index.near(QRect(0, 0, 10, 10))), (std::vector<std::size_t>{8}));
    EXPECT_EQ(listed(index.near(QRect(75, 5, 1, 1))), (std::vector<std::size_t>{7}));
    index.move(8, QRect(5, 5, 10, 10), QRect());
    EXPECT_EQ(listed(index.near(QRect(0, 0, 100, 100))), (std::vector<std::size_t>{7}));
}

// The bound itself is dropped: keepAbove(63) keeps 64 and up, and keepAbove(191) leaves nothing.
// The numbers lie around multiples of 64, since the last bit of a word is where a mask goes wrong:
// shifting a 64-bit value by 64 is undefined in C++.
TEST(ColumnIndex, KeepsOnlyTheItemsAboveOneAtEveryWordsEdge)
{
    ColumnIndex::Items all;
    for (std::size_t item : {0, 1, 62, 63, 64, 65, 127, 128, 190, 191})
        all.add(item);
    struct Case {
        std::size_t above;
        std::vector<std::size_t> kept;
    };
    const std::vector<Case> cases = {
        {0, {1, 62, 63, 64, 65, 127, 128, 190, 191}},
        {63, {64, 65, 127, 128, 190, 191}},
        {64, {65, 127, 128, 190, 191}},
        {127, {128, 190, 191}},
        {190, {191}},
        {191, {}},
    };
    for (const Case& c : cases) {
        // keepAbove() changes the set in place, so each case starts from a copy.
        ColumnIndex::Items items = all;
        items.keepAbove(c.above);
        EXPECT_EQ(listed(items), c.kept) << c.above;
    }
}

}  // namespace
}  // namespace orvenna::desktop
