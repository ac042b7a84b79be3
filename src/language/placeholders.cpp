/*
 * Fills patterns with named placeholders, and works the other way too, recovering the values from
 * a finished text. Matching cuts the pattern into literals and names, checks the first literal,
 * then lets matchFrom try values from left to right, backing out of those that leave the rest
 * unmatched.
 */
#include "language/placeholders.h"

#include <algorithm>

namespace orvenna::language {

namespace {

using Bindings = std::vector<std::pair<std::string, std::string>>;

const std::string* bound(const Bindings& bindings, std::string_view name)
{
    for (const auto& [n, value] : bindings)
        if (n == name)
            return &value;
    return nullptr;
}

// Matches names[k..] and literals[k+1..] against the rest of the text, trying the
// shortest value for each placeholder first.
bool matchFrom(const detail::Parts& parts, std::size_t k, std::string_view rest, Bindings& bindings)
{
    // The whole text must be used up; leftover characters send the caller on to a longer value.
    if (k == parts.names.size())
        return rest.empty();
    const std::string_view name = parts.names[k];
    const std::string_view after = parts.literals[k + 1];
    // A name met before has its value fixed, so there are no lengths to try.
    if (const std::string* value = bound(bindings, name)) {
        return rest.starts_with(*value) && rest.substr(value->size()).starts_with(after) &&
               matchFrom(parts, k + 1, rest.substr(value->size() + after.size()), bindings);
    }
    // Lengths start at 1, so an empty value never matches. With "{a}-{b}" and "x-y-z", a takes "x"
    // and b grows from "y" to "y-z".
    for (std::size_t length = 1; length <= rest.size(); ++length) {
        if (!rest.substr(length).starts_with(after))
            continue;
        bindings.emplace_back(std::string(name), std::string(rest.substr(0, length)));
        if (matchFrom(parts, k + 1, rest.substr(length + after.size()), bindings))
            return true;
        // Deeper calls that failed have removed their own bindings, so the last one is this
        // call's.
        bindings.pop_back();
    }
    return false;
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces)
{
    std::string out;
    fillInto(pattern, pieces, [&out](std::string_view piece) { out += piece; });
    return out;
}

std::optional<Bindings> match(std::string_view pattern, std::string_view text)
{
    const detail::Parts parts = detail::cut(pattern);
    if (!text.starts_with(parts.literals[0]))
        return std::nullopt;
    Bindings bindings;
    if (!matchFrom(parts, 0, text.substr(parts.literals[0].size()), bindings))
        return std::nullopt;
    return bindings;
}

bool hasPlaceholder(std::string_view text)
{
    const std::size_t open = text.find('{');
    return open != std::string_view::npos && text.find('}', open) != std::string_view::npos;
}

}  // namespace orvenna::language
