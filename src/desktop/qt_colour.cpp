/*
 * Converts board colours to Qt's and back; system colours are looked up in the palette, and the
 * way back gives a fixed colour.
 */
#include "desktop/qt_colour.h"

#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {
ORVENNA_HOT_PATH QPalette::ColorRole roleOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::WindowBackground: return QPalette::Base;
    case SystemColour::WindowText: return QPalette::Text;
    case SystemColour::ButtonFace: return QPalette::Button;
    case SystemColour::ButtonText: return QPalette::ButtonText;
    }
    return QPalette::Button;
}
}  // namespace

ORVENNA_HOT_PATH QColor toQColor(Colour colour, const QPalette& palette)
{
    // The Active group is named so that the colour stays the same when the window loses the focus.
    if (colour.isSystem())
        return palette.color(QPalette::Active, roleOf(colour.role()));
    const std::uint32_t v = colour.bbggrr();
    // Red is the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

Colour fromQColor(const QColor& colour)
{
    // Alpha is dropped here.
    const QColor rgb = colour.toRgb();
    return Colour::rgb(static_cast<std::uint32_t>(rgb.blue()) << 16 | static_cast<std::uint32_t>(rgb.green()) << 8 |
                       static_cast<std::uint32_t>(rgb.red()));
}

}  // namespace orvenna::desktop
