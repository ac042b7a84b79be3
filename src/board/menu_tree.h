#pragma once

#include <ranges>

#include "board/catalogue.h"

namespace orvenna {

// The entries of a top menu, in menu order: the menus right after it whose
// parent it is. A top menu without entries is a command of the menu bar itself.
inline auto menuEntries(MenuId top)
{
    int last = index(top) + 1;
    while (last < kMenuCount && menuDesigns()[last].parent == top)
        ++last;
    return std::views::iota(index(top) + 1, last) | std::views::transform([](int i) { return static_cast<MenuId>(i); });
}

inline bool hasEntries(MenuId top)
{
    return !menuEntries(top).empty();
}

}  // namespace orvenna
