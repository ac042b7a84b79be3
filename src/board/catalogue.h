#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "values/colour.h"
#include "values/control_ids.h"

namespace orvenna {

// The window's design: every control with the properties it has when the window
// opens. Places and sizes are twips from the top-left corner of the client area.

enum class BackStyle : std::uint8_t { Opaque, Transparent };
enum class Border : std::uint8_t { None, Flat, ThreeD };
enum class Alignment : std::uint8_t { Left, Centre };
enum class LineStyle : std::uint8_t { Solid, Dotted };

struct Font {
    std::string_view name;
    float points;
    bool bold;
};
inline constexpr std::optional<Font> kNoFont;

struct LabelDesign {
    std::string_view name;
    int left, top, width, height;
    std::string_view caption;
    Colour backColor, foreColor;
    BackStyle backStyle;
    Border border;
    bool autoSize;
    Alignment alignment;
    std::optional<Font> font;  // none: the window's default font
    bool visible;
    std::string_view tooltip;  // empty: no tooltip
    int stack;                 // 1 is topmost; shared with the lines
    bool clickable;            // has a click handler
};

struct LineDesign {
    std::string_view name;
    int x1, y1, x2, y2;
    Colour color;
    LineStyle style;
    bool visible;
    int stack;
};

struct ButtonDesign {
    std::string_view name;
    int left, top, width, height;
    std::string_view caption;
    int tabIndex;
};

struct MenuDesign {
    std::string_view name;
    std::string_view caption;  // "-" is a separator
    std::optional<MenuId> parent;
    bool isSeparator() const { return caption == "-"; }
};

struct TimerDesign {
    std::string_view name;
    int intervalMs;
    bool enabled;
};

struct FormDesign {
    std::string_view caption;
    int clientWidth, clientHeight;  // twips
    Colour backColor;
    ButtonId initialFocus;
};

inline constexpr int kTwipsPerPixel = 15;

const FormDesign& formDesign();
std::span<const LabelDesign, kLabelCount> labelDesigns();
std::span<const LineDesign, kLineCount> lineDesigns();
std::span<const ButtonDesign, kButtonCount> buttonDesigns();  // in tab order
std::span<const MenuDesign, kMenuCount> menuDesigns();        // in menu order
std::span<const TimerDesign, kTimerCount> timerDesigns();

inline const LabelDesign& design(LabelId id) { return labelDesigns()[index(id)]; }
inline const LineDesign& design(LineId id) { return lineDesigns()[index(id)]; }
inline const ButtonDesign& design(ButtonId id) { return buttonDesigns()[index(id)]; }
inline const MenuDesign& design(MenuId id) { return menuDesigns()[index(id)]; }
inline const TimerDesign& design(TimerId id) { return timerDesigns()[index(id)]; }

// Looks a control up by its design name.
std::optional<LabelId> findLabel(std::string_view name);
std::optional<ButtonId> findButton(std::string_view name);
std::optional<MenuId> findMenu(std::string_view name);

}  // namespace orvenna
