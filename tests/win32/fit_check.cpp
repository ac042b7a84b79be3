// Measures every text of each catalogue with the Windows window's own fonts of
// its language and line breaking, in the place where it is shown: the status
// board's lines, the header's panels, the auto-size labels, the route map's
// station names as the language sets them, clear of the icons over them, and
// the buttons. Exit status 0 when every one fits.

#include "win32/windows_api.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/catalogue.h"
#include "board/route_map.h"
#include "language/translator.h"
#include "support/shown_places.h"
#include "geometry/board_places.h"
#include "geometry/label_box.h"
#include "win32/gdi_fonts.h"
#include "win32/gdi_geometry.h"
#include "win32/label_view.h"
#include "win32/wide_text.h"
#include "win32/win32_dialogs.h"
#include "win32_testing.h"

namespace {

using namespace orvenna;
using test::fail;
using win32::widen;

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

// The lines of a text as the window wraps it in a label.
std::vector<std::wstring> wrappedLines(HDC dc, win32::GdiFonts& fonts, const PixelScale& scale, const LabelDesign& d,
                                       const std::string& text)
{
    win32::LabelView view(d);
    view.follow(atDesign(d, text), dc, fonts, scale);
    std::vector<std::wstring> lines;
    for (const CaptionLine<wchar_t>& line : view.lines())
        lines.push_back(line.text);
    return lines;
}

// The whole lines a label has room for in its font.
long roomOf(HDC dc, win32::GdiFonts& fonts, const PixelScale& scale, const LabelDesign& d)
{
    const RECT inside = insideOf(d, scale);
    SelectObject(dc, fonts.labelFont(d));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return std::max(1L, (inside.bottom - inside.top - metrics.tmHeight) / linePitch(d, scale) + 1);
}

// The pixel rows below the label's room that the ink of a text reaches, laid
// out and drawn as the window does, each line from its top, but unclipped;
// none when every glyph shows whole. The glyphs' ink, not the face's cell: a
// face whose descent is deeper than any of its Han glyphs loses no room that
// shows. A row counts where any of its pixels has ink.
long inkRowsBelowRoom(HDC dc, win32::GdiFonts& fonts, const PixelScale& scale, const LabelDesign& d,
                      const std::string& text)
{
    win32::LabelView view(d);
    view.follow(atDesign(d, text), dc, fonts, scale);
    const RECT inside = insideOf(d, scale);
    // Room around the label's for ink that runs past its side or lines below it.
    const long width = inside.right - inside.left + 16, height = inside.bottom - inside.top + 64;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    HGDIOBJ previousFont = SelectObject(dc, fonts.labelFont(d));
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    for (const CaptionLine<wchar_t>& line : view.lines())
        ExtTextOutW(dc, line.origin.x - inside.left, line.origin.y - inside.top, 0, nullptr, line.text.c_str(),
                    static_cast<UINT>(line.text.size()), nullptr);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    long inked = 0;
    for (long y = 0; y < height; ++y)
        for (long x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF)
                inked = y + 1;
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    return inked - (inside.bottom - inside.top);
}

// Why a text does not fit a wrapped label as the window lays it out, or
// nothing when it fits: it takes more lines than the label shows whole, or,
// where words are whole, a word is broken.
std::string misfit(HDC dc, win32::GdiFonts& fonts, const PixelScale& scale, const LabelDesign& d,
                   const std::string& text, bool wholeWords)
{
    const std::vector<std::wstring> lines = wrappedLines(dc, fonts, scale, d, text);
    const RECT inside = insideOf(d, scale);
    const long room = roomOf(dc, fonts, scale, d);
    if (static_cast<long>(lines.size()) > room)
        return std::to_string(lines.size()) + " lines in room for " + std::to_string(room) + " (" +
               std::to_string(extentOf(dc, widen(text)).cx) + " pixels in lines of " +
               std::to_string(inside.right - inside.left) + ")";
    for (std::size_t i = 0; wholeWords && i + 1 < lines.size(); ++i) {
        const wchar_t last = lines[i].back(), next = lines[i + 1].front();
        if (last != L' ' && last != L'-' && next != L' ')
            return "a word broken after \"" + win32::narrow(lines[i]) + "\"";
    }
    return {};
}

// The texts of one language measured; the count of those that do not fit.
int misfits(language::Language language, const PixelScale& scale, int& measured)
{
    const language::Translator& tr = language::translator(language);
    const std::string code(language::languageCode(language));
    // Words are whole where the language puts spaces between them.
    const bool wholeWords = language == language::Language::English || language == language::Language::Korean;
    win32::GdiFonts fonts(scale.dpi, language);
    win32::GdiFonts japanese(scale.dpi, language::Language::Japanese);
    HDC dc = CreateCompatibleDC(nullptr);
    int failures = 0;
    const auto failed = [&](const std::string& what) { failures += fail(code + ": " + what); };
    for (const support::PlacedText& placed : support::boardTexts(language)) {
        const LabelDesign& d = design(placed.label);
        SelectObject(dc, fonts.labelFont(d));
        const std::wstring text = widen(placed.text);
        ++measured;
        if (d.autoSize) {
            const int room = scale.pixels(static_cast<float>(support::autoSizeRoom().at(placed.label)));
            if (extentOf(dc, text).cx > room)
                failed(std::string(d.name) + ": \"" + placed.text + "\" is wider than " + std::to_string(room));
        } else if (const std::string why = misfit(dc, fonts, scale, d, placed.text, wholeWords); !why.empty()) {
            failed(std::string(d.name) + ": \"" + placed.text + "\": " + why);
        }
    }
    for (const MapStation& s : mapStations()) {
        const LabelDesign& d = design(s.label);
        ++measured;
        if (language::row(language).mapStations == language::MapStationSetting::Stacked) {
            // Its ink running past the room by no more rows than the Japanese name's does by design.
            const std::string name = tr.shown(s.name);
            const long allowed = std::max(0L, inkRowsBelowRoom(dc, japanese, scale, d, std::string(s.name)));
            if (inkRowsBelowRoom(dc, fonts, scale, d, name) > allowed)
                failed(std::string(s.name) + ": \"" + name + "\" does not fit its label stacked");
            continue;
        }
        SelectObject(dc, fonts.labelFont(d));
        const std::string form = tr.shown(s.name, kRouteMapContext);
        const RECT inside = insideOf(d, scale);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        // Turned, the line's length goes down the label and its ascent across it.
        if (extentOf(dc, widen(form)).cx > inside.bottom - inside.top || metrics.tmAscent > d.width / 15 + 2)
            failed(std::string(s.name) + ": \"" + form + "\" does not fit its label sideways");
    }
    SelectObject(dc, fonts.defaultFont());
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        const std::string caption = tr.shown(d.caption);
        if (!caption.empty() && extentOf(dc, widen(caption)).cx + 8 > scale.pixels(static_cast<float>(d.width)))
            failed(std::string(d.name) + ": \"" + caption + "\" is wider than its button");
    }
    DeleteDC(dc);
    return failures;
}

// A bitmap of the client area that labels are painted on one at a time, so
// that the pixels of each are known. It starts in a colour no label paints.
class Canvas {
public:
    static constexpr COLORREF kUnpainted = RGB(1, 2, 3);

    explicit Canvas(const PixelScale& scale) : size_(clientSize(scale))
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size_.width, -size_.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas()
    {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    void clear()
    {
        const RECT all{0, 0, size_.width, size_.height};
        SetDCBrushColor(dc_, kUnpainted);
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        GdiFlush();
    }
    // The colour at a point after everything drawn so far; unpainted outside the bitmap.
    COLORREF at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= size_.width || y >= size_.height)
            return kUnpainted;
        GdiFlush();
        const std::uint32_t p = static_cast<const std::uint32_t*>(bits_)[y * size_.width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    PixelSize size_;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// A label as the window shows it at the start, in the language, shown and
// painted alone on a cleared canvas; returns where it lies.
RECT paintAlone(LabelId id, language::Language language, Canvas& canvas, win32::GdiFonts& fonts,
                const PixelScale& scale)
{
    const LabelDesign& d = design(id);
    const language::Translator& tr = language::translator(language);
    win32::LabelView view(d);
    if (isMapStation(id) && language::row(language).mapStations == language::MapStationSetting::Sideways)
        view.showSideways(widen(tr.shown(d.caption, kRouteMapContext)));
    view.follow(atDesign(d, tr.shown(d.caption)), canvas.dc(), fonts, scale);
    canvas.clear();
    view.paint(canvas.dc(), fonts);
    return view.shownRect();
}

// The count of labels painted over a station's label, whenever they show,
// and of buttons that cover its name or touch it: a name that runs into an
// icon, as Odawara's castle, reads as covered.
int iconsOverNames(language::Language language, const PixelScale& scale, int& iconsOver)
{
    const std::string code(language::languageCode(language));
    win32::GdiFonts fonts(scale.dpi, language);
    Canvas canvas(scale);
    int failures = 0;
    for (const MapStation& s : mapStations()) {
        const LabelDesign& station = design(s.label);
        const RECT r = paintAlone(s.label, language, canvas, fonts, scale);
        const COLORREF back = win32::toColorRef(station.backColor);
        std::vector<POINT> ink;
        for (long y = r.top; y < r.bottom; ++y)
            for (long x = r.left; x < r.right; ++x)
                if (canvas.at(x, y) != back)
                    ink.push_back({x, y});
        if (ink.empty())
            failures += fail(code + ": " + std::string(s.name) + " paints no name");
        for (int i = 0; i < kLabelCount; ++i) {
            const auto over = static_cast<LabelId>(i);
            const LabelDesign& d = design(over);
            if (d.stack >= station.stack)
                continue;  // painted below the station; any other may show at some moment
            const RECT o = paintAlone(over, language, canvas, fonts, scale);
            if (o.right < r.left || o.left > r.right || o.bottom < r.top || o.top > r.bottom)
                continue;
            ++iconsOver;
            const auto touches = [&](POINT p) {
                for (long dy = -1; dy <= 1; ++dy)
                    for (long dx = -1; dx <= 1; ++dx)
                        if (canvas.at(p.x + dx, p.y + dy) != Canvas::kUnpainted)
                            return true;
                return false;
            };
            if (const auto covered = std::find_if(ink.begin(), ink.end(), touches); covered != ink.end())
                failures += fail(code + ": " + std::string(s.name) + ": " + std::string(d.name) +
                                 " over or next to its name at " + std::to_string(covered->x) + "," +
                                 std::to_string(covered->y));
        }
        // The buttons, child windows above the board, as the window places them.
        for (int i = 0; i < kButtonCount; ++i) {
            const PixelRect b = buttonRect(static_cast<ButtonId>(i), scale).inset(-1);
            const auto under = [&](POINT p) { return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom; };
            if (const auto covered = std::find_if(ink.begin(), ink.end(), under); covered != ink.end())
                failures += fail(code + ": " + std::string(s.name) + ": " + std::string(buttonDesigns()[i].name) +
                                 " over or next to its name at " + std::to_string(covered->x) + "," +
                                 std::to_string(covered->y));
        }
    }
    return failures;
}

// The ink measure sees a name that runs past its label: a fifth character
// stacked under 三河安城 reaches one line's pitch, 12 rows at 96 dpi, lower.
int inkMeasureSeesAnotherLine(const PixelScale& scale)
{
    win32::GdiFonts fonts(scale.dpi, language::Language::Japanese);
    const LabelDesign& d = design(LabelId::Label16);
    HDC dc = CreateCompatibleDC(nullptr);
    const long four = inkRowsBelowRoom(dc, fonts, scale, d, "三河安城");
    const long five = inkRowsBelowRoom(dc, fonts, scale, d, "三河安城城");
    DeleteDC(dc);
    std::printf("三河安城: %ld rows of ink below its room, with a fifth character %ld\n", four, five);
    return five - four == 12 && five > 0 ? 0 : fail("the ink measure does not see a fifth character's line");
}

}  // namespace

int wmain()
{
    const PixelScale scale{96};
    int failures = inkMeasureSeesAnotherLine(scale);
    bool allMeasured = true;
    for (const language::Language language : language::offeredLanguages()) {
        if (language == language::Language::Japanese)
            continue;
        int measured = 0;
        const int misfit = misfits(language, scale, measured);
        std::printf("%s: %d texts measured, %d do not fit\n", std::string(language::languageCode(language)).c_str(),
                    measured, misfit);
        failures += misfit;
        allMeasured = allMeasured && measured > 250;
    }
    // At the scales of a desktop too, where each place is rounded anew.
    for (const int dpi : {96, 120, 144, 192})
        for (const language::Language language : language::offeredLanguages()) {
            int iconsOver = 0;
            const int covered = iconsOverNames(language, PixelScale{dpi}, iconsOver);
            std::printf("%s at %d dpi: %d labels over the station names, %d over or next to a name\n",
                        std::string(language::languageCode(language)).c_str(), dpi, iconsOver, covered);
            failures += covered;
            allMeasured = allMeasured && iconsOver >= 4;  // the castle's four labels over Odawara's
        }
    return failures == 0 && allMeasured ? 0 : 1;
}
