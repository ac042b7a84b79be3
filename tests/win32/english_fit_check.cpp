// Measures every English text of the board with the Windows window's own fonts
// and line breaking, in the place where it is shown: the status board's lines,
// the header's panels, the auto-size labels, the route map's sideways station
// forms and the buttons. Exit status 0 when every one fits.

#include "win32/windows_api.h"

#include <cstdio>
#include <string>

#include "board/catalogue.h"
#include "board/route_map.h"
#include "language/translator.h"
#include "support/english_places.h"
#include "geometry/board_places.h"
#include "geometry/label_box.h"
#include "win32/gdi_fonts.h"
#include "win32/gdi_geometry.h"
#include "win32/label_view.h"
#include "win32/wide_text.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;
using test::fail;
using win32::widen;

const language::Translator& en() { return language::translator(language::Language::English); }

LabelState atDesign(const LabelDesign& d, const std::string& caption)
{
    return LabelState{caption, d.backColor, d.foreColor, true, static_cast<float>(d.left), static_cast<float>(d.top),
                      static_cast<float>(d.width)};
}

// The caption's room of a label at its design place.
RECT insideOf(const LabelDesign& d, const PixelScale& scale)
{
    return win32::toRECT(labelBox(d, atDesign(d, {}), scale, {}).inside);
}

SIZE extentOf(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// Why a text does not fit a wrapped label as the window lays it out, or
// nothing when it fits: it takes more lines than the label shows whole, or a
// word is broken.
std::string misfit(HDC dc, win32::GdiFonts& fonts, const PixelScale& scale, const LabelDesign& d,
                   const std::string& text)
{
    win32::LabelView view(d);
    view.follow(atDesign(d, text), dc, fonts, scale);
    std::vector<std::wstring> lines;
    for (const CaptionLine<wchar_t>& line : view.lines())
        lines.push_back(line.text);
    const RECT inside = insideOf(d, scale);
    SelectObject(dc, fonts.labelFont(d));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const long room = std::max(1L, (inside.bottom - inside.top - metrics.tmHeight) / linePitch(d, scale) + 1);
    if (static_cast<long>(lines.size()) > room)
        return std::to_string(lines.size()) + " lines in room for " + std::to_string(room) + " (" +
               std::to_string(extentOf(dc, widen(text)).cx) + " pixels in lines of " +
               std::to_string(inside.right - inside.left) + ")";
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const wchar_t last = lines[i].back(), next = lines[i + 1].front();
        if (last != L' ' && last != L'-' && next != L' ')
            return "a word broken after \"" + win32::narrow(lines[i]) + "\"";
    }
    return {};
}

}  // namespace

int wmain()
{
    const PixelScale scale{96};
    win32::GdiFonts fonts(scale.dpi, language::Language::English);
    HDC dc = CreateCompatibleDC(nullptr);
    int failures = 0, measured = 0;
    for (const support::PlacedText& placed : support::englishBoardTexts()) {
        const LabelDesign& d = design(placed.label);
        SelectObject(dc, fonts.labelFont(d));
        const std::wstring text = widen(placed.text);
        ++measured;
        if (d.autoSize) {
            const int room = scale.pixels(static_cast<float>(support::autoSizeRoom().at(placed.label)));
            if (extentOf(dc, text).cx > room)
                failures += fail(std::string(d.name) + ": \"" + placed.text + "\" is wider than " + std::to_string(room));
        } else if (const std::string why = misfit(dc, fonts, scale, d, placed.text); !why.empty()) {
            failures += fail(std::string(d.name) + ": \"" + placed.text + "\": " + why);
        }
    }
    for (const MapStation& s : mapStations()) {
        const LabelDesign& d = design(s.label);
        SelectObject(dc, fonts.labelFont(d));
        const std::string form = en().shown(s.name, kRouteMapContext);
        const RECT inside = insideOf(d, scale);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Turned, the line's length goes down the label and its ascent across it.
        if (extentOf(dc, widen(form)).cx > inside.bottom - inside.top || metrics.tmAscent > d.width / 15 + 2)
            failures += fail(std::string(s.name) + ": \"" + form + "\" does not fit its label sideways");
        ++measured;
    }
    SelectObject(dc, fonts.defaultFont());
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        const std::string caption = en().shown(d.caption);
        if (!caption.empty() && extentOf(dc, widen(caption)).cx + 8 > scale.pixels(static_cast<float>(d.width)))
            failures += fail(std::string(d.name) + ": \"" + caption + "\" is wider than its button");
    }
    DeleteDC(dc);
    std::printf("%d English texts measured, %d do not fit\n", measured, failures);
    return failures == 0 && measured > 250 ? 0 : 1;
}
