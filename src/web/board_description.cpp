/*
 * Builds the two JSON objects from which a page draws the board. boardDesign gives what the design
 * fixes, with captions put through the board's translator, and boardState gives the values the
 * board holds at the moment. Both fill "labels" by counting through the ids, so the page joins the
 * two by position: element 4 is Label5 in each.
 */
#include "web/board_description.h"

#include <variant>

#include "board/button_help.h"
#include "board/catalogue.h"
#include "board/paint_order.h"
#include "board/route_map.h"
#include "platform/platform.h"

namespace orvenna::web {

namespace {
using nlohmann::json;

json font(const std::optional<Font>& f)
{
    // Becomes JSON null, so the "font" key is present even for a label without a font.
    if (!f)
        return nullptr;
    return {{"name", f->name}, {"points", f->points}, {"bold", f->bold}};
}

// The border goes out as its enumerator's number, so renumbering BorderStyle's values would change
// what the page receives. Unlike "font", the "sideways" key is left out altogether when there is
// no such caption.
json label(const Board& board, LabelId id)
{
    const LabelDesign& d = design(id);
    json j{{"name", d.name},
           {"height", d.height},
           {"transparent", d.backStyle == BackStyle::Transparent},
           {"border", static_cast<int>(d.border)},
           {"autoSize", d.autoSize},
           {"centred", d.alignment == Alignment::Centre},
           {"font", font(d.font)},
           {"tooltip", tooltipOf(board, id)},
           {"clickable", d.clickable}};
    // A station's name on the route map where its language is not written top to bottom.
    if (const std::optional<std::string> sideways = sidewaysCaption(board, id))
        j["sideways"] = *sideways;
    return j;
}
}  // namespace

json boardDesign(const Board& board)
{
    const language::Translator& t = board.translator();
    const FormDesign& f = formDesign();
    json labels = json::array(), lines = json::array(), buttons = json::array(), menus = json::array(),
         order = json::array();
    for (int i = 0; i < kLabelCount; ++i)
        labels.push_back(label(board, static_cast<LabelId>(i)));
    // A line's ends, colour and style are sent only here; boardState adds just its visibility.
    for (const LineDesign& d : lineDesigns())
        lines.push_back({{"x1", d.x1}, {"y1", d.y1}, {"x2", d.x2}, {"y2", d.y2}, {"colour", toString(d.color)},
                         {"dotted", d.style == LineStyle::Dotted}});
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        // A button whose help has no name goes by its caption, and an empty tooltip is sent as it
        // is, without a lookup.
        const ButtonHelp& help = buttonHelp(static_cast<ButtonId>(i));
        buttons.push_back({{"caption", t.shown(d.caption)},
                           {"name", help.name.empty() ? t.shown(d.caption) : t.shown(help.name)},
                           {"tooltip", help.tooltip.empty() ? std::string() : t.shown(help.tooltip)},
                           {"left", d.left},
                           {"top", d.top},
                           {"width", d.width},
                           {"height", d.height}});
    }
    // The parent is sent as its MenuId number, null for a top menu: an entry under mnuacc carries
    // 12.
    for (const MenuDesign& d : menuDesigns())
        menus.push_back({{"caption", d.isSeparator() ? std::string("-") : t.shown(d.caption)},
                         {"parent", d.parent ? json(static_cast<int>(*d.parent)) : json()}});
    // Each item becomes a pair of kind and index, such as ["label", 4] for Label5, and the order
    // of bottomFirst() is kept because later items paint over earlier ones.
    for (const Drawable& item : bottomFirst())
        order.push_back(std::visit(
            [](auto id) { return json{std::is_same_v<decltype(id), LabelId> ? "label" : "line", index(id)}; },
            item));
    // The JSON library makes an object of a braced list when each element is a pair that starts
    // with a string, otherwise an array.
    return {{"form",
             {{"width", f.clientWidth}, {"height", f.clientHeight}, {"back", toString(f.backColor)},
              {"twipsPerPixel", kTwipsPerPixel}, {"dialogCaption", platform::kApplicationTitle}}},
            {"labels", labels},
            {"lines", lines},
            {"buttons", buttons},
            {"menus", menus},
            {"order", order}};
}

json boardState(const Board& board)
{
    json labels = json::array(), lines = json::array(), menus = json::array();
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelState& s = board.label(static_cast<LabelId>(i));
        // The height is not repeated here; the page has it from boardDesign.
        labels.push_back({{"caption", s.caption},
                          {"back", toString(s.backColor)},
                          {"fore", toString(s.foreColor)},
                          {"visible", s.visible},
                          {"left", s.left},
                          {"top", s.top},
                          {"width", s.width}});
    }
    // Plain booleans, not objects, with the LineId as position.
    for (int i = 0; i < kLineCount; ++i)
        lines.push_back(board.visible(static_cast<LineId>(i)));
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuState& m = board.menu(static_cast<MenuId>(i));
        menus.push_back({{"visible", m.visible}, {"enabled", m.enabled}});
    }
    return {{"caption", board.formCaption()}, {"labels", labels}, {"lines", lines}, {"menus", menus}};
}

}  // namespace orvenna::web
