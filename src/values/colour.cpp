/*
 * Turns colours into text and back, with one name table serving both directions, so that what
 * toString writes parses back to an equal Colour.
 */
#include "values/colour.h"

#include <array>
#include <charconv>

namespace orvenna {

namespace {
// Indexed by SystemColour's value, so the order must stay that of the enumerators.
constexpr std::array<std::string_view, 4> kSystemNames = {"WindowBackground", "WindowText",
                                                          "ButtonFace", "ButtonText"};
}

std::string_view systemColourName(SystemColour role)
{
    return kSystemNames.at(static_cast<std::size_t>(role));
}

std::string toString(Colour colour)
{
    if (colour.isSystem())
        return "sys:" + std::string(systemColourName(colour.role()));
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "0x000000";
    // Digit i, counted from the lowest, lands at index 7 - i: for 0x00C000, i = 3 puts the C at
    // text[4].
    for (int i = 0; i < 6; ++i)
        text[7 - i] = kHex[(colour.bbggrr() >> (4 * i)) & 0xF];
    return text;
}

std::optional<Colour> parseColour(std::string_view text)
{
    if (text.starts_with("sys:")) {
        text.remove_prefix(4);
        for (std::size_t i = 0; i < kSystemNames.size(); ++i)
            if (kSystemNames[i] == text)
                return Colour::system(static_cast<SystemColour>(i));
        return std::nullopt;
    }
    if (text.size() != 8 || !(text.starts_with("0x") || text.starts_with("0X")))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* first = text.data() + 2;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value, 16);
    // from_chars stops at a non-hex character without an error, so only the end check refuses
    // "0x12G456".
    if (error != std::errc() || end != last)
        return std::nullopt;
    return Colour::rgb(value);
}

}  // namespace orvenna
