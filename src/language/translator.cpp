#include "language/translator.h"

namespace orvenna::language {

Translator::Translator(Language language) : Translator(language, builtInCatalogue(language)) {}

Translator::Translator(Language language, std::string_view poText) : language_(language)
{
    if (passesThrough())
        return;
    entries_ = parsePo(poText);
    for (const PoEntry& entry : entries_) {
        if (!entry.msgctxt.empty()) {
            byText_.emplace(entry.msgctxt + '\x04' + entry.msgid, &entry.msgstr);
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

std::optional<std::string> Translator::translation(std::string_view text) const
{
    if (passesThrough())
        return std::string(text);
    if (const std::string* translated = exact(text))
        return *translated;
    for (const PoEntry* pattern : patterns_) {
        auto pieces = match(pattern->msgid, text);
        if (!pieces)
            continue;
        std::string out = pattern->msgstr;
        for (auto& [name, value] : *pieces) {
            const std::string* translated = exact(value);
            const std::string& piece = translated ? *translated : value;
            const std::string placeholder = "{" + name + "}";
            for (std::size_t at = out.find(placeholder); at != std::string::npos;
                 at = out.find(placeholder, at + piece.size()))
                out.replace(at, placeholder.size(), piece);
        }
        return out;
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
        if (const std::string* own = exact(std::string(context) + '\x04' + std::string(text)))
            return *own;
    return shown(text);
}

std::string Translator::fill(std::string_view pattern, std::initializer_list<Piece> pieces) const
{
    return shown(language::fill(pattern, pieces));
}

const Translator& translator(Language language)
{
    static const Translator japanese(Language::Japanese);
    static const Translator english(Language::English);
    return language == Language::English ? english : japanese;
}

}  // namespace orvenna::language
