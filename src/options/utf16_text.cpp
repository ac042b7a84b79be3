/*
 * Converts between UTF-16 and UTF-8 and refuses no input. A surrogate pair becomes one code point
 * of four bytes and is split again on the way back; a lone surrogate passes through appendUtf8 and
 * appendUtf16 like any other value below 0x10000.
 */
#include "options/utf16_text.h"

namespace orvenna::options {

namespace {

bool isLeadSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t c)
{
    const auto byte = [&out](char32_t b) { out += static_cast<char>(b); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // The shift binds tighter than the "|": U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes
        // C3 A9.
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // Ten bits go to each unit: U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isLeadSurrogate(unit) && i + 1 < text.size() && isTrailSurrogate(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The trail unit is used up with its lead; read again, it would come out a second time
            // as a lone surrogate.
            ++i;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string utf16FromUtf8(std::string_view text)
{
    std::u16string out;
    const auto byte = [&text](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
    // The bound comes first, so a sequence cut off by the end of the text counts as broken and
    // nothing past it is read.
    const auto continues = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t lead = byte(i);
        // 0 stands for the bytes 0x80 to 0xBF, which can only continue a sequence.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        bool whole = length > 0;
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = continues(i + k);
        if (!whole) {
            // No UTF-8 at all: each such byte stands for the character of its value.
            appendUtf16(out, lead);
            // Only the lead is used up; the bytes after it are tried as starts of their own.
            ++i;
            continue;
        }
        // One byte is kept whole, as 0x7F >> 1 would cut "A" (0x41) down to 1.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (byte(i + k) & 0x3F);
        appendUtf16(out, c);
        i += length;
    }
    return out;
}

}  // namespace orvenna::options
