/*
 * Checks the conversion between the board's colours and Qt's. Fixed colours are tested in both
 * directions, system colours only towards Qt, where the palette supplies them.
 */
#include <gtest/gtest.h>

#include "desktop/qt_colour.h"

namespace orvenna::desktop {
namespace {

TEST(QtColour, FixedColoursAreBlueByteFirst)
{
    struct Case {
        std::uint32_t bbggrr;
        QColor rgb;
    };
    const QPalette palette;
    const Case cases[] = {
        {0xFF0000, QColor(0, 0, 255)},      // the train marker's blue
        {0x00FFFF, QColor(255, 255, 0)},    // the track's yellow
        {0xFFFF00, QColor(0, 255, 255)},    // the rivers' cyan
        {0x2972FF, QColor(255, 114, 41)},   // the header's amber
        {0xDEEFEF, QColor(239, 239, 222)},  // the status board's beige
    };
    // The lowest byte is red: 0x2972FF splits into blue 0x29 = 41, green 0x72 = 114 and red 0xFF =
    // 255.
    for (const Case& c : cases) {
        EXPECT_EQ(toQColor(Colour::rgb(c.bbggrr), palette), c.rgb) << std::hex << c.bbggrr;
        EXPECT_EQ(fromQColor(c.rgb), Colour::rgb(c.bbggrr)) << std::hex << c.bbggrr;
    }
}

TEST(QtColour, SystemColoursComeFromThePalette)
{
    // Every role gets a different colour, so that a mix-up between two roles shows, as between
    // Base and Button.
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    EXPECT_EQ(toQColor(colours::windowBackground, palette), QColor(1, 2, 3));
    EXPECT_EQ(toQColor(colours::windowText, palette), QColor(4, 5, 6));
    EXPECT_EQ(toQColor(colours::buttonFace, palette), QColor(7, 8, 9));
    EXPECT_EQ(toQColor(colours::buttonText, palette), QColor(10, 11, 12));
}

}  // namespace
}  // namespace orvenna::desktop
