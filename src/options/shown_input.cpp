/*
 * Makes input fit to show by replacing control characters, certain invisible ones and broken UTF-8
 * with escapes of their bytes. escaped walks the text from the front: firstCharacter decodes and
 * checks one sequence, mustBeEscaped judges its code point, and the bytes or their escapes are
 * appended. shownInput and shownName differ in the limit and the quotes.
 */
#include "options/shown_input.h"

#include <cstdio>

namespace orvenna {

namespace {
constexpr std::size_t kShownCharacters = 32;

struct Character {
    std::size_t length;  // 0: the first byte starts no valid UTF-8 sequence
    char32_t codePoint;
};

// The text must not be empty, as its first byte is read unchecked.
Character firstCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;  // the smallest code point that needs this length
    if (lead < 0x80) return {1, lead};
    // 0xC0 and 0xC1 could start only overlong forms, and leads above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; lowest = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; lowest = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; lowest = 0x10000; }
    else return {0, 0};
    if (text.size() < length)
        return {0, 0};
    // The mask keeps the lead's payload: for E2 80 A6, 0x7F >> 3 is 0x0F and leaves 2; two steps
    // of six bits then give U+2026.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate)
        return {0, 0};
    return {length, codePoint};
}

// Controls, and the invisible characters that hide or reorder what is shown:
// zero-width spaces and joiners, direction marks and overrides, the byte-order mark.
bool mustBeEscaped(char32_t c)
{
    return c < 0x20 || c == '\\' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

void appendEscaped(std::string& out, std::string_view bytes)
{
    for (char c : bytes) {
        char escape[5];
        // Without the inner cast a negative char would print as eight digits, and the buffer holds
        // two.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escape;
    }
}

std::string escaped(std::string_view text, std::size_t maxCharacters)
{
    std::string out;
    std::size_t characters = 0;
    while (!text.empty()) {
        // Asked only while text is left, so exactly 32 characters are shown without "…".
        if (characters == maxCharacters)
            return out + "…";
        const Character c = firstCharacter(text);
        // A bad byte is taken alone, so the walk moves on and tries the next byte afresh.
        const std::string_view character = text.substr(0, c.length == 0 ? 1 : c.length);
        if (c.length == 0 || mustBeEscaped(c.codePoint))
            appendEscaped(out, character);
        else
            out += character;
        text.remove_prefix(character.size());
        ++characters;
    }
    return out;
}
}  // namespace

std::string shownInput(std::string_view text)
{
    return "'" + escaped(text, kShownCharacters) + "'";
}

std::string shownName(std::string_view text)
{
    return escaped(text, std::string_view::npos);
}

}  // namespace orvenna
