/*
 * Looks up a Japanese text as a whole first, then against the catalogue's patterns, and shows it
 * as it stands when both fail. The constructor parses and indexes the catalogue once; later
 * lookups only read. byText_ and patterns_ point into entries_, so that vector must not change
 * once it is indexed. translator() shares one instance per language, and the catalogue's text has
 * to be there at the first call, because a finished instance is not rebuilt.
 */
#include "language/translator.h"

#include <array>
#include <memory>
#include <mutex>

#include "language/catalogues.h"

namespace orvenna::language {

namespace {
using Pieces = std::vector<std::pair<std::string, std::string>>;

// The pattern with each {name} replaced by its piece, wherever it stands.
std::string putIn(std::string pattern, const Pieces& pieces)
{
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends.
    for (const auto& [name, value] : pieces) {
        const std::string placeholder = "{" + name + "}";
        for (std::size_t at = pattern.find(placeholder); at != std::string::npos;
             at = pattern.find(placeholder, at + value.size()))
            pattern.replace(at, placeholder.size(), value);
    }
    return pattern;
}

std::string inContext(std::string_view context, std::string_view text)
{
    return std::string(context) + '\x04' + std::string(text);
}
}  // namespace

Translator::Translator(Language language) : Translator(language, catalogueText(language)) {}

Translator::Translator(Language language, std::string_view poText) : language_(language)
{
    if (passesThrough())
        return;
    entries_ = parsePo(poText);
    for (const PoEntry& entry : entries_) {
        if (!entry.msgctxt.empty()) {
            // emplace keeps the first of duplicate keys. A form with a context is filed under the
            // joined key alone and does not serve as a pattern.
            byText_.emplace(inContext(entry.msgctxt, entry.msgid), &entry.msgstr);
            continue;
        }
        byText_.emplace(entry.msgid, &entry.msgstr);
        if (hasPlaceholder(entry.msgid))
            patterns_.push_back(&entry);
    }
}

const std::string* Translator::exact(std::string_view text) const
{
    auto found = byText_.find(std::string(text));
    return found == byText_.end() ? nullptr : found->second;
}

const std::string* Translator::exact(std::string_view text, std::string_view context) const
{
    const std::string* own = context.empty() ? nullptr : exact(inContext(context, text));
    return own ? own : exact(text);
}

// The reference is to the catalogue's string or to the argument itself, so a caller that passes a
// temporary must copy the result within the same expression, as fill() does.
const std::string& Translator::piece(const std::string& value) const
{
    const std::string* translated = exact(value);
    return translated ? *translated : value;
}

std::optional<std::string> Translator::translation(std::string_view text) const
{
    if (passesThrough())
        return std::string(text);
    if (const std::string* translated = exact(text))
        return *translated;
    // Patterns are tried in file order and the first match wins: "東京を発車しました" fits
    // "{station}を発車しました" with 東京 as the station, which is translated by itself before it goes into
    // the msgstr.
    for (const PoEntry* pattern : patterns_) {
        std::optional<Pieces> pieces = match(pattern->msgid, text);
        if (!pieces)
            continue;
        for (auto& value : *pieces)
            value.second = piece(value.second);
        return putIn(pattern->msgstr, *pieces);
    }
    return std::nullopt;
}

std::string Translator::shown(std::string_view text) const
{
    if (passesThrough())
        return std::string(text);
    std::optional<std::string> translated = translation(text);
    return translated ? std::move(*translated) : std::string(text);
}

std::string Translator::shown(std::string_view text, std::string_view context) const
{
    if (!passesThrough())
        if (const std::string* own = exact(text, context))
            return *own;
    return shown(text);
}

std::string Translator::fill(std::string_view pattern, std::initializer_list<Piece> pieces,
                             std::string_view context) const
{
    if (passesThrough())
        return language::fill(pattern, pieces);
    const std::string* translated = exact(pattern, context);
    // Without a translated pattern, the finished Japanese text may still be an entry itself or fit
    // another pattern.
    if (translated == nullptr)
        return shown(language::fill(pattern, pieces));
    Pieces shownPieces;
    for (const auto& [name, value] : pieces)
        shownPieces.emplace_back(std::string(name), piece(std::string(value)));
    return putIn(*translated, shownPieces);
}

// Each made at its first use: a program in Japanese never parses a catalogue
// nor holds its entries.
const Translator& translator(Language language)
{
    struct Made {
        std::once_flag once;
        std::unique_ptr<const Translator> translator;
    };
    static std::array<Made, kLanguageCount> made;
    Made& slot = made[static_cast<std::size_t>(language)];
    // If the constructor throws, call_once leaves the flag unset and the next call tries again.
    std::call_once(slot.once, [&] { slot.translator = std::make_unique<const Translator>(language); });
    return *slot.translator;
}

}  // namespace orvenna::language
