/*
 * Splits the file's text into an ordered list of key and value pairs, looks them up and edits them
 * by a search from the front, and prints them again. Parsing stops at the first bad line and
 * yields no partial result.
 */
#include "settings/settings_text.h"

#include <algorithm>

namespace orvenna::settings {

namespace {

std::string_view trimmed(std::string_view text)
{
    // Cutting "\r" as well lets files with Windows line ends parse.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isKey(std::string_view key)
{
    // all_of is true for an empty range, hence the separate test.
    return !key.empty() && std::ranges::all_of(key, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
    });
}

}  // namespace

std::optional<SettingsText> SettingsText::parse(std::string_view text)
{
    SettingsText parsed;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // Without a final newline end is npos, and end + 1 would wrap to 0 and repeat the line for
        // ever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        // The first '=' splits, so "a = b=c" has the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (!isKey(key) || parsed.value(key))
            return std::nullopt;
        parsed.entries_.emplace_back(key, trimmed(line.substr(equals + 1)));
    }
    return parsed;
}

// The view points into entries_; do not hold it across a set or remove.
std::optional<std::string_view> SettingsText::value(std::string_view key) const
{
    const auto found = std::ranges::find(entries_, key, &std::pair<std::string, std::string>::first);
    if (found == entries_.end())
        return std::nullopt;
    return found->second;
}

// Nothing is checked here: to parse back, the key must satisfy isKey and the value must hold no
// line break.
void SettingsText::set(std::string_view key, std::string_view value)
{
    const auto found = std::ranges::find(entries_, key, &std::pair<std::string, std::string>::first);
    if (found == entries_.end())
        entries_.emplace_back(key, value);
    else
        found->second = value;
}

void SettingsText::remove(std::string_view key)
{
    std::erase_if(entries_, [key](const auto& entry) { return entry.first == key; });
}

std::string SettingsText::format() const
{
    // parse skips this line as a comment, so rewriting does not pile it up.
    std::string text = "# Orvenna's settings, written by the program when one changes.\n";
    for (const auto& [key, value] : entries_)
        text.append(key).append(" = ").append(value).append("\n");
    return text;
}

}  // namespace orvenna::settings
