/*
 * Pins the text form of colours: toString and parseColour must undo each other, fixed and system
 * colours must stay distinct, and bad text must yield no value.
 */
#include <gtest/gtest.h>

#include "values/colour.h"

namespace orvenna {
namespace {

TEST(Colour, TextRoundTripsFixedAndSystemColours)
{
    struct Case {
        Colour colour;
        const char* text;
    };
    const Case cases[] = {
        {Colour::rgb(0x2972FF), "0x2972FF"},
        {Colour::rgb(0x000000), "0x000000"},
        {Colour::system(SystemColour::WindowBackground), "sys:WindowBackground"},
        {Colour::system(SystemColour::WindowText), "sys:WindowText"},
        {Colour::system(SystemColour::ButtonFace), "sys:ButtonFace"},
        {Colour::system(SystemColour::ButtonText), "sys:ButtonText"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toString(c.colour), c.text);
        // An empty optional compares unequal to a colour, so a failed parse fails here without a
        // separate has_value check.
        EXPECT_EQ(parseColour(c.text), c.colour) << c.text;
    }
}

TEST(Colour, SystemColourIsNotTheFixedColourWithTheSameLowBits)
{
    EXPECT_NE(Colour::system(SystemColour::WindowBackground), Colour::rgb(0));
    EXPECT_NE(Colour::system(SystemColour::ButtonText), Colour::rgb(3));
}

TEST(Colour, RejectsMalformedText)
{
    // Five and seven digits sit either side of the required six; "sys:" has the prefix but no
    // name.
    for (const char* bad : {"", "0x12345", "0x1234567", "123456", "0xGG0000", "sys:Desktop", "sys:"})
        EXPECT_FALSE(parseColour(bad).has_value()) << bad;
}

}  // namespace
}  // namespace orvenna
