#include "language/placeholders.h"

#include <algorithm>

namespace orvenna::language {

namespace {

// A pattern cut into literal text and placeholder names, alternately, starting
// with a literal (which may be empty).
struct Parts {
    std::vector<std::string_view> literals;
    std::vector<std::string_view> names;
};

Parts cut(std::string_view pattern)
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
bool matchFrom(const Parts& parts, std::size_t k, std::string_view rest, Bindings& bindings)
{
    if (k == parts.names.size())
        return rest.empty();
    const std::string_view name = parts.names[k];
    const std::string_view after = parts.literals[k + 1];
    if (const std::string* value = bound(bindings, name)) {
        return rest.starts_with(*value) && rest.substr(value->size()).starts_with(after) &&
               matchFrom(parts, k + 1, rest.substr(value->size() + after.size()), bindings);
    }
    for (std::size_t length = 1; length <= rest.size(); ++length) {
        if (!rest.substr(length).starts_with(after))
            continue;
        bindings.emplace_back(std::string(name), std::string(rest.substr(0, length)));
        if (matchFrom(parts, k + 1, rest.substr(length + after.size()), bindings))
            return true;
        bindings.pop_back();
    }
    return false;
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces)
{
    const Parts parts = cut(pattern);
    std::string out(parts.literals[0]);
    for (std::size_t k = 0; k < parts.names.size(); ++k) {
        auto piece = std::find_if(pieces.begin(), pieces.end(),
                                  [&](const Piece& p) { return p.first == parts.names[k]; });
        if (piece != pieces.end())
            out += piece->second;
        else
            out.append("{").append(parts.names[k]).append("}");
        out += parts.literals[k + 1];
    }
    return out;
}

std::optional<Bindings> match(std::string_view pattern, std::string_view text)
{
    const Parts parts = cut(pattern);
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
