#pragma once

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

// The pattern with each {name} replaced by its piece's value.
std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces);

// The pieces of a text built from the pattern, or nothing when the text is not
// one of the pattern's. A placeholder that occurs twice takes the same value.
std::optional<std::vector<std::pair<std::string, std::string>>> match(std::string_view pattern,
                                                                     std::string_view text);

// Whether the text has a placeholder at all.
bool hasPlaceholder(std::string_view text);

}  // namespace orvenna::language
