#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvenna::settings {

// The settings file's lines: "key = value", comments starting with '#' or ';'
// and blank lines. Keys keep the order they were read in, so that a rewritten
// file keeps the keys this version does not know where they were.
class SettingsText {
public:
    // The entries of a file's text; nothing when a line is neither an entry,
    // a comment nor blank, or a key appears twice.
    static std::optional<SettingsText> parse(std::string_view text);

    std::optional<std::string_view> value(std::string_view key) const;
    // Replaces the key's value, or adds the key at the end.
    void set(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    // The entries as a file's text, one "key = value" line each.
    std::string format() const;

    friend bool operator==(const SettingsText&, const SettingsText&) = default;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace orvenna::settings
