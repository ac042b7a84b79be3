#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/language.h"
#include "language/placeholders.h"
#include "language/po_catalogue.h"

namespace orvenna::language {

// Turns the program's Japanese texts into those of one language, from that
// language's catalogue, keyed by the Japanese text itself. Japanese passes
// every text through unchanged.
class Translator {
public:
    // A translator for the language, with the program's catalogue of it.
    explicit Translator(Language language);
    // A translator with the catalogue given as the text of a .po file.
    Translator(Language language, std::string_view poText);
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    Language language() const { return language_; }
    bool passesThrough() const { return language_ == Language::Japanese; }

    // The text as shown: its translation, or the text itself where it has none
    // (numbers, glyphs, a text the catalogue misses).
    std::string shown(std::string_view text) const;
    // The text as shown where the catalogue has a form of its own for a context
    // (a station's short form on the route map); elsewhere as shown().
    std::string shown(std::string_view text, std::string_view context) const;
    // The translation of a text, or of a text built from a pattern of the
    // catalogue with its pieces translated; nothing when there is none.
    std::optional<std::string> translation(std::string_view text) const;
    // The pattern translated (in the context, where the catalogue has a form of
    // its own there), with its pieces translated and put in.
    std::string fill(std::string_view pattern, std::initializer_list<Piece> pieces,
                     std::string_view context = {}) const;

    // The catalogue's entries in file order.
    const std::vector<PoEntry>& entries() const { return entries_; }

private:
    const std::string* exact(std::string_view text) const;
    const std::string* exact(std::string_view text, std::string_view context) const;
    // A piece of a text: its own translation, else as it is (a number, a time).
    const std::string& piece(const std::string& value) const;

    Language language_;
    std::vector<PoEntry> entries_;
    std::unordered_map<std::string, const std::string*> byText_;  // context \x04 text, or text
    std::vector<const PoEntry*> patterns_;
};

// The shared translator of each language, built on first use.
const Translator& translator(Language language);

}  // namespace orvenna::language
