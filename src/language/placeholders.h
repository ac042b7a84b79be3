#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvenna::language {

// A text built from pieces is written as a pattern with named placeholders,
// "{station}を発車しました", so that a translation can put the pieces where its
// own grammar wants them.
using Piece = std::pair<std::string_view, std::string_view>;  // placeholder name, value

namespace detail {
// A pattern cut into literal text and placeholder names, alternately, starting
// with a literal (which may be empty).
struct Parts {
    std::vector<std::string_view> literals;
    std::vector<std::string_view> names;
};

constexpr Parts cut(std::string_view pattern)
{
    Parts parts;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = pattern.find('{', pos);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            parts.literals.push_back(pattern.substr(pos));
            return parts;
        }
        parts.literals.push_back(pattern.substr(pos, open - pos));
        parts.names.push_back(pattern.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
}
}  // namespace detail

// Hands the pattern's text to `append`, piece by piece in order, with each
// {name} replaced by its piece's value; usable at compile time.
template <class Append>
constexpr void fillInto(std::string_view pattern, std::initializer_list<Piece> pieces, Append append)
{
    const detail::Parts parts = detail::cut(pattern);
    append(parts.literals[0]);
    for (std::size_t k = 0; k < parts.names.size(); ++k) {
        auto piece = std::find_if(pieces.begin(), pieces.end(),
                                  [&](const Piece& p) { return p.first == parts.names[k]; });
        if (piece != pieces.end()) {
            append(piece->second);
        } else {
            append("{");
            append(parts.names[k]);
            append("}");
        }
        append(parts.literals[k + 1]);
    }
}

// The pattern with each {name} replaced by its piece's value.
std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces);

// The pieces of a text built from the pattern, or nothing when the text is not
// one of the pattern's. A placeholder that occurs twice takes the same value.
std::optional<std::vector<std::pair<std::string, std::string>>> match(std::string_view pattern,
                                                                     std::string_view text);

// Whether the text has a placeholder at all.
bool hasPlaceholder(std::string_view text);

}  // namespace orvenna::language
