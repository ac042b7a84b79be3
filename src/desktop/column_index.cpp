/*
 * Keeps a bit set of items for each column of pixels, so that finding the items near a rectangle
 * is a union of a few sets. Only the horizontal extent counts: an item found may still lie above
 * or below the area. The sets stay true only if move() is told the same rectangle that the item
 * was last moved to.
 */
#include "desktop/column_index.h"

#include <algorithm>

#include "platform/hot_path.h"

namespace orvenna::desktop {

ORVENNA_HOT_PATH ColumnIndex::Items& ColumnIndex::Items::operator|=(const Items& other)
{
    for (std::size_t w = 0; w < words_.size(); ++w)
        words_[w] |= other.words_[w];
    return *this;
}

ORVENNA_HOT_PATH ColumnIndex::Items& ColumnIndex::Items::operator&=(const Items& other)
{
    for (std::size_t w = 0; w < words_.size(); ++w)
        words_[w] &= other.words_[w];
    return *this;
}

ORVENNA_HOT_PATH void ColumnIndex::Items::keepAbove(std::size_t item)
{
    const std::size_t word = item / 64;
    std::fill(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(std::min(word, words_.size())), 0);
    // For item 70, word 0 is cleared above and word 1 loses bits 0 to 6, which are items 64 to 70.
    // Bit 63 is handled apart because shifting a 64-bit value by 64 is undefined.
    if (word < words_.size())
        words_[word] &= item % 64 == 63 ? 0 : ~std::uint64_t{0} << (item % 64 + 1);
}

ColumnIndex::ColumnIndex(int width)
    : width_(width), columns_(static_cast<std::size_t>(std::max(1, (width + kColumnWidth - 1) / kColumnWidth)))
{
}

ORVENNA_HOT_PATH std::pair<int, int> ColumnIndex::span(const QRect& rect) const
{
    // The pair {1, 0} makes the callers' loops run zero times.
    if (rect.isEmpty() || rect.right() < 0 || rect.left() >= width_)
        return {1, 0};
    // right() is the last pixel inside the rectangle, so one from 30 to 64 gives columns 0 to 2.
    return {std::max(0, rect.left() / kColumnWidth), std::min(width_ - 1, rect.right()) / kColumnWidth};
}

ORVENNA_HOT_PATH void ColumnIndex::move(std::size_t item, const QRect& from, const QRect& to)
{
    // Columns in both spans are cleared here and set again below, so the removal has to come
    // first.
    const auto [firstBefore, lastBefore] = span(from);
    for (int c = firstBefore; c <= lastBefore; ++c)
        columns_[static_cast<std::size_t>(c)].remove(item);
    const auto [first, last] = span(to);
    for (int c = first; c <= last; ++c)
        columns_[static_cast<std::size_t>(c)].add(item);
}

ORVENNA_HOT_PATH void ColumnIndex::addNear(const QRect& area, Items& items) const
{
    const auto [first, last] = span(area);
    for (int c = first; c <= last; ++c)
        items |= columns_[static_cast<std::size_t>(c)];
}

ORVENNA_HOT_PATH ColumnIndex::Items ColumnIndex::near(const QRect& area) const
{
    Items items;
    addNear(area, items);
    return items;
}

// A repaint's rectangles often lie far apart, at the clock and at the window
// view: the columns between them are left out.
ORVENNA_HOT_PATH ColumnIndex::Items ColumnIndex::near(const QRegion& area) const
{
    Items items;
    for (const QRect& part : area)
        addNear(part, items);
    return items;
}

}  // namespace orvenna::desktop
