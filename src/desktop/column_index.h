#pragma once

#include <QRect>
#include <QRegion>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvenna::desktop {

// The items of a stack, numbered bottom first, kept by the columns of pixels
// that each covers, so that a repaint finds the few items that may meet a
// rectangle, in stacking order, without testing every item of the stack.
class ColumnIndex {
public:
    static constexpr int kColumnWidth = 32;
    static constexpr std::size_t kMostItems = 192;

    // A set of items by number.
    class Items {
    public:
        void add(std::size_t item) { words_[item / 64] |= std::uint64_t{1} << (item % 64); }
        void remove(std::size_t item) { words_[item / 64] &= ~(std::uint64_t{1} << (item % 64)); }
        Items& operator|=(const Items& other);
        Items& operator&=(const Items& other);
        // Leaves out `item` and every item below it.
        void keepAbove(std::size_t item);
        // Calls visit(item) for each item, bottom first.
        template <class Visit>
        void forEach(Visit&& visit) const;

    private:
        std::array<std::uint64_t, kMostItems / 64> words_{};
    };

    // Columns across [0, width) pixels; nothing lies outside them.
    explicit ColumnIndex(int width);

    // The item covered `from` and covers `to` now; either may be empty.
    void move(std::size_t item, const QRect& from, const QRect& to);
    // The items in the columns that `area` spans.
    Items near(const QRect& area) const;
    // The items in the columns that each rectangle of `area` spans.
    Items near(const QRegion& area) const;

private:
    // The first and last column of `rect`; first > last when it lies in none.
    std::pair<int, int> span(const QRect& rect) const;
    void addNear(const QRect& area, Items& items) const;

    int width_;
    std::vector<Items> columns_;
};

template <class Visit>
void ColumnIndex::Items::forEach(Visit&& visit) const
{
    for (std::size_t w = 0; w < words_.size(); ++w)
        for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
            visit(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

}  // namespace orvenna::desktop
