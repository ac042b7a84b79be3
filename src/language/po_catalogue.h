#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna::language {

// One translated text of a gettext catalogue.
struct PoEntry {
    std::string msgctxt;  // empty: none
    std::string msgid;
    std::string msgstr;
};

class PoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The translated entries of a gettext .po file, in file order. The header entry,
// fuzzy entries and entries with an empty msgstr are left out: to the program
// they are texts without a translation. A malformed file throws PoError.
std::vector<PoEntry> parsePo(std::string_view text);

}  // namespace orvenna::language
