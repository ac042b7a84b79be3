#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/board_places.h"
#include "geometry/caption_lines.h"
#include "geometry/label_box.h"

namespace orvenna {

// One line of a caption and where it starts: the top left of its text.
template <class Char>
struct CaptionLine {
    std::basic_string<Char> text;
    PixelPoint origin;
};

// A label laid out: its box and its caption's lines, or the one line shown
// sideways, which starts at its origin and runs down the label.
template <class Char>
struct LabelLayout {
    LabelBox box;
    std::vector<CaptionLine<Char>> lines;
    bool sideways = false;
};

// Lays a label out in its present state, with its caption (or the text shown
// sideways in its place, see sidewaysCaption) in the front end's characters.
// `measure` measures text in the label's font as the front end draws it:
//   int width(std::basic_string_view<Char> line): a line's width in pixels;
//   int height(): the font's height, an auto-size label's least height and a
//     sideways line's thickness;
//   std::size_t fit(std::basic_string_view<Char> text, int width): how many
//     leading characters of `text` fit in `width` pixels.
// A front end whose characters take more than one unit of Char makes `fit`
// answer in whole characters.
template <class Char, class Measure>
LabelLayout<Char> layOutLabel(const LabelDesign& design, const LabelState& state,
                              std::basic_string_view<Char> caption,
                              std::optional<std::basic_string_view<Char>> sideways, const PixelScale& scale,
                              Measure& measure)
{
    LabelLayout<Char> layout;
    const int fontHeight = measure.height();
    PixelSize captionLine{};
    if (design.autoSize && !caption.empty())
        captionLine = PixelSize{measure.width(caption), fontHeight};
    layout.box = labelBox(design, state, scale, captionLine);
    const PixelRect& inside = layout.box.inside;
    if (sideways) {
        layout.sideways = true;
        layout.lines.push_back({std::basic_string<Char>(*sideways), sidewaysOrigin(design, inside, fontHeight, scale)});
        return layout;
    }
    if (caption.empty())
        return layout;
    const int room = std::max(inside.width(), 1);
    const std::vector<std::basic_string<Char>> texts =
        design.autoSize ? std::vector<std::basic_string<Char>>{std::basic_string<Char>(caption)}
                        : captionLines(caption, [&measure, room](std::basic_string_view<Char> rest) {
                              return measure.fit(rest, room);
                          });
    const int pitch = linePitch(design, scale);
    int top = inside.top;
    for (const std::basic_string<Char>& text : texts) {
        // Only a centred line needs its width measured.
        const int width = design.alignment == Alignment::Centre ? measure.width(text) : 0;
        layout.lines.push_back({text, {lineLeft(design, inside, width), top}});
        top += pitch;
    }
    return layout;
}

}  // namespace orvenna
