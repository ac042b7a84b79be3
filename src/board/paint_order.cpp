/*
 * Builds the painting order by collecting the labels and lines and sorting them by their designs'
 * stack numbers, highest first: stack 120 is painted before 36 and ends up beneath it.
 */
#include "board/paint_order.h"

#include <algorithm>

namespace orvenna {

std::vector<Drawable> bottomFirst()
{
    std::vector<Drawable> order;
    for (int i = 0; i < kLabelCount; ++i)
        order.emplace_back(static_cast<LabelId>(i));
    for (int i = 0; i < kLineCount; ++i)
        order.emplace_back(static_cast<LineId>(i));
    const auto stackOf = [](const Drawable& item) { return std::visit([](auto id) { return design(id).stack; }, item); };
    std::sort(order.begin(), order.end(), [&](const Drawable& a, const Drawable& b) { return stackOf(a) > stackOf(b); });
    return order;
}

}  // namespace orvenna
