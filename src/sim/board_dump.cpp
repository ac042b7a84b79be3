/*
 * Builds a JSON picture of the board by joining two sources: the fixed design tables and the
 * board's current state. Each list is filled by counting through the ids or the design table, so
 * an element's place in the list follows that order. The ordered JSON type keeps keys as they are
 * inserted, which makes dumps comparable as text.
 */
#include "sim/board_dump.h"

#include <string>

#include "board/route_map.h"
#include "trace/single_number.h"

namespace orvenna::sim {

namespace {
using Json = nlohmann::ordered_json;

Json singleNumber(float value)
{
    // Going through text avoids widening the float to a double, which would print 0.1f as
    // 0.10000000149011612. The text must be valid JSON, or parse throws.
    return Json::parse(singleNumberText(value));
}

Json textOrNull(std::string_view text)
{
    return text.empty() ? Json(nullptr) : Json(std::string(text));
}

const char* borderName(Border border)
{
    switch (border) {
    case Border::None: return "none";
    case Border::Flat: return "flat";
    case Border::ThreeD: return "3d";
    }
    // Reached only for a value outside the enumeration. With no default case, compilers can warn
    // when a new border is left out above.
    return "";
}

Json labelJson(const Board& board, LabelId id)
{
    const LabelDesign& d = design(id);
    const LabelState& s = board.label(id);
    // Stays null for a label whose design names no font.
    Json font = nullptr;
    if (d.font)
        font = {{"name", std::string(d.font->name)}, {"size", singleNumber(d.font->points)},
                {"bold", d.font->bold}};
    // Position, width, caption, colours and visibility come from the state and may change during a
    // run; height, border, alignment and stacking come from the design.
    return {{"name", std::string(d.name)},
            {"left", singleNumber(s.left)},
            {"top", singleNumber(s.top)},
            {"width", singleNumber(s.width)},
            {"height", d.height},
            {"caption", s.caption},
            {"backColor", toString(s.backColor)},
            {"foreColor", toString(s.foreColor)},
            {"backStyle", d.backStyle == BackStyle::Transparent ? "transparent" : "opaque"},
            {"border", borderName(d.border)},
            {"autoSize", d.autoSize},
            {"alignment", d.alignment == Alignment::Centre ? "centre" : "left"},
            {"font", font},
            {"visible", s.visible},
            {"tooltip", textOrNull(tooltipOf(board, id))},
            {"stack", d.stack},
            {"clickable", d.clickable}};
}
}  // namespace

Json dumpBoard(const Board& board)
{
    const FormDesign& f = formDesign();
    Json out;
    // The focus entry is the design's initial focus, not where the focus is now.
    out["form"] = {{"name", "Form1"},
                   {"caption", board.formCaption()},
                   {"clientWidth", f.clientWidth},
                   {"clientHeight", f.clientHeight},
                   {"backColor", toString(f.backColor)},
                   {"twipsPerPixel", kTwipsPerPixel},
                   {"focus", std::string(design(f.initialFocus).name)}};
    // Starting from an array makes an empty list print as [] and not null. Ordered JSON keeps its
    // members in a vector, so adding the next key to out may move them: finish with this reference
    // before the next out[...] is made, here and for the lists below.
    Json& labels = out["labels"] = Json::array();
    for (int i = 0; i < kLabelCount; ++i)
        labels.push_back(labelJson(board, static_cast<LabelId>(i)));
    Json& lines = out["lines"] = Json::array();
    for (int i = 0; i < kLineCount; ++i) {
        // The design table is indexed by the number that is cast to LineId, so both must keep the
        // same order. Only the visibility is the board's.
        const LineDesign& d = lineDesigns()[i];
        lines.push_back({{"name", std::string(d.name)}, {"x1", d.x1}, {"y1", d.y1}, {"x2", d.x2},
                         {"y2", d.y2}, {"color", toString(d.color)},
                         {"style", d.style == LineStyle::Dotted ? "dotted" : "solid"},
                         {"visible", board.visible(static_cast<LineId>(i))}, {"stack", d.stack}});
    }
    Json& buttons = out["buttons"] = Json::array();
    // Captions pass through the board's translator, so a dump's button and menu texts depend on
    // its language.
    for (const ButtonDesign& d : buttonDesigns())
        buttons.push_back({{"name", std::string(d.name)}, {"left", d.left}, {"top", d.top},
                           {"width", d.width}, {"height", d.height}, {"caption", board.translator().shown(d.caption)},
                           {"tabIndex", d.tabIndex}});
    Json& menus = out["menus"] = Json::array();
    for (int i = 0; i < kMenuCount; ++i) {
        const MenuDesign& d = menuDesigns()[i];
        const MenuState& s = board.menu(static_cast<MenuId>(i));
        // The parent is given by name, and a menu without one gets null.
        menus.push_back({{"name", std::string(d.name)}, {"caption", board.translator().shown(d.caption)},
                         {"parent", d.parent ? Json(std::string(design(*d.parent).name)) : Json(nullptr)},
                         {"visible", s.visible}, {"enabled", s.enabled}});
    }
    Json& timers = out["timers"] = Json::array();
    for (int i = 0; i < kTimerCount; ++i) {
        const TimerState& s = board.timer(static_cast<TimerId>(i));
        // The name comes from the design table at the same index, the interval and enabled flag
        // from the running state.
        timers.push_back({{"name", std::string(timerDesigns()[i].name)}, {"interval", s.intervalMs},
                          {"enabled", s.enabled}});
    }
    return out;
}

}  // namespace orvenna::sim
