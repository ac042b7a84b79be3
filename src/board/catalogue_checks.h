#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

// Checks on the catalogue's tables that the compiler can make.
namespace orvenna::catalogue {

// The number at the end of a name such as "Label12", or 0 where there is none.
constexpr int numberAfter(std::string_view name, std::string_view prefix)
{
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size())
        return 0;
    int number = 0;
    for (char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Every design named prefix1, prefix2, ... in order, without gaps, so that a
// control's enumerator is its index in the table.
template <class Design, std::size_t N>
constexpr bool numberedInOrder(const std::array<Design, N>& designs, std::string_view prefix)
{
    for (std::size_t i = 0; i < N; ++i)
        if (numberAfter(designs[i].name, prefix) != static_cast<int>(i + 1))
            return false;
    return true;
}

// The stacking ranks of all the tables together are 1 to their total count,
// each held once.
template <class... Tables>
constexpr bool ranksEachHeldOnce(const Tables&... tables)
{
    constexpr std::size_t total = (std::tuple_size_v<Tables> + ...);
    std::array<int, total + 1> holders{};
    bool inRange = true;
    auto count = [&](const auto& table) {
        for (const auto& design : table) {
            if (design.stack < 1 || design.stack > static_cast<int>(total))
                inRange = false;
            else
                ++holders[static_cast<std::size_t>(design.stack)];
        }
    };
    (count(tables), ...);
    for (std::size_t rank = 1; rank <= total; ++rank)
        if (holders[rank] != 1)
            return false;
    return inRange;
}

}  // namespace orvenna::catalogue
