/*
 * Turns the board's state into a JSON list for the page to paint, with the places already worked
 * out. paintList walks the drawables from the bottom of the stack up and adds an object for those
 * that are visible, made by labelItem or lineItem. Text is measured by functions imported from the
 * page, so line breaks and box sizes agree with the page's own text. Captions are UTF-8, but line
 * breaking works on code points, so they are decoded for captionLines and encoded again to be
 * measured and written out.
 */
#include "web/paint_list.h"

#include <string>
#include <string_view>
#include <variant>

#include "board/paint_order.h"
#include "board/route_map.h"
#include "geometry/board_places.h"
#include "geometry/caption_lines.h"
#include "geometry/label_box.h"
#include "web/page_imports.h"

namespace orvenna::web {

namespace {
using nlohmann::json;

// UTF-8 and code points, as the page's measuring counts characters.
std::u32string decoded(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow, and 0x3F >> extra masks off its
        // length bits. For C3 A9, extra is 1, C3 & 0x1F gives 3, and 3 << 6 | 0x29 gives E9. A
        // sequence cut off by the end of the text yields the bits it has.
        const int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encoded(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

int widthOf(std::string_view text, FontSize font)
{
    // Rounded up, so that a fractional width never makes a box narrower than its text.
    return static_cast<int>(std::ceil(
        orvenna_page_text_width(text.data(), static_cast<std::uint32_t>(text.size()), font.pixels, font.bold)));
}

json rect(const PixelRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

json labelItem(const Board& board, LabelId id, const PixelScale& scale)
{
    const LabelDesign& design = orvenna::design(id);
    const LabelState& state = board.label(id);
    const FontSize font = labelFontSize(design, scale);
    const int height = orvenna_page_text_height(font.pixels, font.bold);
    const LabelBox box = labelBox(design, state, scale, {widthOf(state.caption, font), height});
    // A null back colour marks a label that is not opaque, so that what lies beneath it shows
    // through.
    json item{{"label", index(id)},
              {"rect", rect(box.rect)},
              {"clip", rect(box.captionClip)},
              {"back", design.backStyle == BackStyle::Opaque ? json(toString(state.backColor)) : json()},
              {"fore", toString(state.foreColor)},
              {"border", static_cast<int>(design.border)},
              {"font", {font.pixels, font.bold}}};
    // A sideways caption takes the place of the lines: an item has one or the other, and an empty
    // caption leaves it with neither.
    if (const std::optional<std::string> sideways = sidewaysCaption(board, id)) {
        const PixelPoint at = sidewaysOrigin(design, box.inside, height, scale);
        item["sideways"] = {*sideways, at.x, at.y};
        return item;
    }
    if (state.caption.empty())
        return item;
    std::vector<std::string> lines;
    if (design.autoSize) {
        lines.push_back(state.caption);
    } else {
        const std::u32string caption = decoded(state.caption);
        // At least one pixel of room, even where the box has no width inside.
        const int room = std::max(box.inside.width(), 1);
        // captionLines asks how many code points of the rest fit into the room and breaks the
        // caption by the answer.
        for (const std::u32string& line : captionLines(std::u32string_view(caption), [&](std::u32string_view rest) {
                 const std::string text = encoded(rest);
                 return static_cast<std::size_t>(orvenna_page_text_fit(
                     text.data(), static_cast<std::uint32_t>(text.size()), font.pixels, font.bold, room));
             }))
            lines.push_back(encoded(line));
    }
    json placed = json::array();
    const int pitch = linePitch(design, scale);
    // With an inside top of 10 and a pitch of 13, the third line starts at 10 + 2 * 13 = 36.
    for (std::size_t i = 0; i < lines.size(); ++i)
        placed.push_back({lines[i], lineLeft(design, box.inside, widthOf(lines[i], font)),
                          box.inside.top + static_cast<int>(i) * pitch});
    item["lines"] = placed;
    return item;
}

json lineItem(LineId id, const PixelScale& scale)
{
    const LineDesign& design = orvenna::design(id);
    const LineEnds ends = lineEnds(id, scale);
    return {{"line", index(id)},
            {"from", {ends.from.x, ends.from.y}},
            {"to", {ends.to.x, ends.to.y}},
            {"colour", toString(design.color)},
            {"dotted", design.style == LineStyle::Dotted}};
}
}  // namespace

json paintList(const Board& board, const PixelScale& scale)
{
    // Starts as an array, so that a board with nothing visible gives [] and not null.
    json items = json::array();
    for (const Drawable& drawable : bottomFirst()) {
        if (const auto* label = std::get_if<LabelId>(&drawable)) {
            if (board.label(*label).visible)
                items.push_back(labelItem(board, *label, scale));
        } else if (board.visible(std::get<LineId>(drawable))) {
            items.push_back(lineItem(std::get<LineId>(drawable), scale));
        }
    }
    return items;
}

}  // namespace orvenna::web
