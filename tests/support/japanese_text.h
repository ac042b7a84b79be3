#pragma once

#include <string>

namespace orvenna::support {

// Decodes one UTF-8 code point at text[i] and moves i past it.
inline char32_t nextCodePoint(const std::string& text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (++i; extra > 0 && i < text.size(); --extra, ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

// Hiragana or katakana: Japanese, where Chinese shares the Han characters.
inline bool hasKana(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if ((c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC)
            return true;
    }
    return false;
}

// Kana or kanji: text written for people who read Japanese. Punctuation and
// glyphs of the Japanese blocks (・, 【, ★) are drawings, the same in any language.
inline bool isJapanese(const std::string& text)
{
    if (hasKana(text))
        return true;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if ((c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005)
            return true;
    }
    return false;
}

}  // namespace orvenna::support
