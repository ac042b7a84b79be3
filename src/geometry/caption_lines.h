#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// A caption broken into the lines a label of fixed size shows: "\n" always
// breaks (a "\r" before it is dropped), and a line that is too wide breaks
// after the last space that fits, or where it has none between any two
// characters, each line holding one character at least. `fit(rest)` says how
// many of the leading characters of `rest` fit in the label's width, as the
// front end's text measuring gives it.
template <class Char, class Fit>
std::vector<std::basic_string<Char>> captionLines(std::basic_string_view<Char> caption, Fit fit)
{
    std::vector<std::basic_string<Char>> lines;
    for (std::size_t start = 0; start <= caption.size();) {
        const std::size_t newline = std::min(caption.find(Char('\n'), start), caption.size());
        std::basic_string_view<Char> paragraph = caption.substr(start, newline - start);
        if (!paragraph.empty() && paragraph.back() == Char('\r'))
            paragraph.remove_suffix(1);
        if (paragraph.empty())
            lines.emplace_back();
        for (std::size_t from = 0; from < paragraph.size();) {
            std::size_t end = from + std::max<std::size_t>(fit(paragraph.substr(from)), 1);
            if (end < paragraph.size()) {
                const std::size_t space = paragraph.find_last_of(Char(' '), end);
                if (space != std::basic_string_view<Char>::npos && space > from)
                    end = space + 1;
            }
            end = std::min(end, paragraph.size());
            lines.emplace_back(paragraph.substr(from, end - from));
            from = end;
        }
        start = newline + 1;
    }
    return lines;
}

}  // namespace orvenna
