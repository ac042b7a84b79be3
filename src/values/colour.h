#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// The four colours that follow the desktop theme instead of holding a fixed value.
enum class SystemColour : std::uint8_t { WindowBackground, WindowText, ButtonFace, ButtonText };

// A 32-bit colour: either a fixed 0xBBGGRR value (blue byte first) or a reference
// to a system colour. A colour read from a property and written back stays the
// same colour, system references included.
class Colour {
public:
    constexpr Colour() = default;
    static constexpr Colour rgb(std::uint32_t bbggrr) { return Colour(bbggrr & 0xFFFFFFu); }
    static constexpr Colour system(SystemColour role)
    {
        return Colour(kSystemFlag | static_cast<std::uint32_t>(role));
    }

    constexpr bool isSystem() const { return (raw_ & kSystemFlag) != 0; }
    constexpr std::uint32_t bbggrr() const { return raw_ & 0xFFFFFFu; }
    constexpr SystemColour role() const { return static_cast<SystemColour>(raw_ & 0xFFu); }
    constexpr std::uint32_t raw() const { return raw_; }

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    static constexpr std::uint32_t kSystemFlag = 0x80000000u;
    constexpr explicit Colour(std::uint32_t raw) : raw_(raw) {}
    std::uint32_t raw_ = 0;
};

namespace colours {
inline constexpr Colour black = Colour::rgb(0x000000);
inline constexpr Colour white = Colour::rgb(0xFFFFFF);
inline constexpr Colour green = Colour::rgb(0x00FF00);
inline constexpr Colour red = Colour::rgb(0x0000FF);
inline constexpr Colour blue = Colour::rgb(0xFF0000);
inline constexpr Colour cyan = Colour::rgb(0xFFFF00);
inline constexpr Colour paleSkyBlue = Colour::rgb(0xFFFFC0);
inline constexpr Colour treeGreen = Colour::rgb(0x008000);   // the scenery's trees
inline constexpr Colour lightGreen = Colour::rgb(0x00C000);  // the scenery's heavy trees
inline constexpr Colour platformView = Colour::rgb(0xC0E0FF);  // the window view at a platform
inline constexpr Colour buttonFace = Colour::system(SystemColour::ButtonFace);
inline constexpr Colour buttonText = Colour::system(SystemColour::ButtonText);
inline constexpr Colour windowBackground = Colour::system(SystemColour::WindowBackground);
inline constexpr Colour windowText = Colour::system(SystemColour::WindowText);
}  // namespace colours

// "0xBBGGRR" with six upper-case hex digits, or "sys:ButtonFace" and the like.
std::string toString(Colour colour);
std::optional<Colour> parseColour(std::string_view text);
std::string_view systemColourName(SystemColour role);

}  // namespace orvenna
