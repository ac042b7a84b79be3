/*
 * Keeps a label's last state together with its pixel rectangle and text lines, and draws from
 * those. When a visible label has changed, follow calls relayOut, which scales the rectangle,
 * measures the text and breaks it into lines for paint to use. Layout and paint must therefore
 * work with fonts of the same dpi, and after a dpi change relayOut has to run before the next
 * paint.
 */
#include "win32/label_view.h"

#include "win32/wide_text.h"
#include "win32/win32_dialogs.h"

namespace orvenna::win32 {

namespace {

// Covers each field of the state that layout or painting reads; a field newly used there must be
// added here, or its changes will not show.
bool looksSame(const LabelState& a, const LabelState& b)
{
    return a.visible == b.visible && a.left == b.left && a.top == b.top && a.width == b.width &&
           a.backColor == b.backColor && a.foreColor == b.foreColor && a.caption == b.caption;
}

SIZE extentOf(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void wrapParagraph(HDC dc, const std::wstring& text, int width, std::vector<std::wstring>& lines)
{
    std::size_t start = 0;
    do {
        const std::size_t rest = text.size() - start;
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, text.c_str() + start, static_cast<int>(rest), width, &fit, nullptr, &size);
        // Takes at least one character even when none fits, since otherwise start would not
        // advance and the loop would not end.
        std::size_t end = start + std::max<std::size_t>(static_cast<std::size_t>(fit), 1);
        if (end < text.size()) {
            // Break after the last space that fits, if the line has one.
            const std::size_t space = text.find_last_of(L' ', end);
            // The search includes the first character that did not fit, so a space there stays on
            // this line: "ab cd" with room for two characters gives "ab " and "cd".
            if (space != std::wstring::npos && space > start)
                end = space + 1;
        }
        lines.push_back(text.substr(start, std::min(end, text.size()) - start));
        start = end;
    } while (start < text.size());
}

}  // namespace

std::vector<std::wstring> wrapCaption(HDC dc, const std::wstring& caption, int width)
{
    std::vector<std::wstring> lines;
    // The <= gives the text after a final newline its own pass: "A\n" yields "A" and an empty
    // line, and an empty caption yields one empty line.
    for (std::size_t start = 0; start <= caption.size();) {
        const std::size_t newline = std::min(caption.find(L'\n', start), caption.size());
        std::wstring paragraph = caption.substr(start, newline - start);
        if (!paragraph.empty() && paragraph.back() == L'\r')
            paragraph.pop_back();
        if (paragraph.empty())
            lines.emplace_back();
        else
            wrapParagraph(dc, paragraph, width, lines);
        start = newline + 1;
    }
    return lines;
}

bool LabelView::follow(const LabelState& state, HDC measuring, GdiFonts& fonts, const BoardScale& scale)
{
    if (looksSame(state, shown_))
        return false;
    shown_ = state;
    // A hidden label keeps its old layout; becoming visible counts as a change, so it is laid out
    // then.
    if (shown_.visible)
        relayOut(measuring, fonts, scale);
    return true;
}

void LabelView::relayOut(HDC measuring, GdiFonts& fonts, const BoardScale& scale)
{
    const int x = scale.pixels(shown_.left);
    const int y = scale.pixels(shown_.top);
    // The far edges are scaled from summed coordinates, not by adding a scaled width, so labels
    // whose edges coincide in the design share a pixel edge.
    rect_ = RECT{x, y, scale.pixels(shown_.left + shown_.width),
                 scale.pixels(shown_.top + static_cast<float>(design_->height))};
    const std::wstring caption = widen(shown_.caption);
    HGDIOBJ previous = SelectObject(measuring, fonts.labelFont(*design_));
    pitch_ = fonts.linePitch(*design_);
    if (design_->autoSize && !caption.empty()) {
        const SIZE size = extentOf(measuring, caption);
        TEXTMETRICW metrics{};
        GetTextMetricsW(measuring, &metrics);
        rect_.right = std::max(rect_.right, rect_.left + size.cx);
        rect_.bottom = std::max(rect_.bottom, rect_.top + metrics.tmHeight);
    }
    inside_ = rect_;
    if (design_->border != Border::None)
        InflateRect(&inside_, -1, -1);
    lines_.clear();
    if (sideways_) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(measuring, &metrics);
        thickness_ = metrics.tmHeight;
        lines_.push_back(*sideways_);
    } else if (!caption.empty()) {
        if (design_->autoSize)
            lines_.push_back(caption);
        else
            layOutWrapped(measuring, caption);
    }
    SelectObject(measuring, previous);
}

// A bold face made by emboldening a regular one, as the Gothic faces' bold is, is
// a pixel wider a character. A label with room for one line takes that pixel
// back where its caption would otherwise break.
void LabelView::layOutWrapped(HDC measuring, const std::wstring& caption)
{
    const int width = std::max<int>(inside_.right - inside_.left, 1);
    characterExtra_ = 0;
    lines_ = wrapCaption(measuring, caption, width);
    if (lines_.size() == 1 || !design_->font || !design_->font->bold || caption.find(L'\n') != std::wstring::npos)
        return;
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring, &metrics);
    // A second line starts one pitch down and needs the font's full height: with a pitch of 12 and
    // a height of 13, an inside less than 25 pixels high holds one line.
    if (inside_.bottom - inside_.top >= pitch_ + metrics.tmHeight)
        return;
    // Measured extents include this spacing: ten characters of 13 pixels need 130, but only 120 at
    // minus one each, so they fit a width of 120 unbroken. If the caption is still too wide, the
    // wrapped lines stay.
    SetTextCharacterExtra(measuring, -1);
    if (extentOf(measuring, caption).cx <= width) {
        lines_ = {caption};
        characterExtra_ = -1;
    }
    SetTextCharacterExtra(measuring, 0);
}

void LabelView::paint(HDC dc, GdiFonts& fonts) const
{
    if (!shown_.visible)
        return;
    if (design_->backStyle == BackStyle::Opaque) {
        SetDCBrushColor(dc, toColorRef(shown_.backColor));
        FillRect(dc, &rect_, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    const COLORREF fore = toColorRef(shown_.foreColor);
    switch (design_->border) {
    case Border::None:
        break;
    case Border::Flat: {
        SetDCBrushColor(dc, fore);
        FrameRect(dc, &rect_, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        break;
    }
    case Border::ThreeD: {
        RECT frame = rect_;
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
        break;
    }
    }
    if (lines_.empty())
        return;
    HGDIOBJ previous = SelectObject(dc, sideways_ ? fonts.sidewaysFont(*design_) : fonts.labelFont(*design_));
    SetTextColor(dc, fore);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    // With an inside 20 pixels wide and a font 12 high, x lies 16 from the left; the glyphs extend
    // leftward from there to 4, which leaves 4 pixels on either side.
    if (sideways_) {
        // The line's top faces right: it starts at the inside's top, centred across the label.
        const int x = inside_.left + (inside_.right - inside_.left + thickness_) / 2;
        ExtTextOutW(dc, x, inside_.top, ETO_CLIPPED, &rect_, sideways_->c_str(), static_cast<UINT>(sideways_->size()),
                    nullptr);
        SelectObject(dc, previous);
        return;
    }
    // Must match the spacing the lines were laid out with, and returns to 0 below because the
    // device context keeps it for whatever is drawn next.
    SetTextCharacterExtra(dc, characterExtra_);
    // A single line is cut off at the border, wrapped ones at the label's edge.
    const RECT clip = design_->autoSize ? inside_ : rect_;
    int y = inside_.top;
    for (const std::wstring& line : lines_) {
        int x = inside_.left;
        if (design_->alignment == Alignment::Centre)
            x += (inside_.right - inside_.left - extentOf(dc, line).cx) / 2;
        ExtTextOutW(dc, x, y, ETO_CLIPPED, &clip, line.c_str(), static_cast<UINT>(line.size()), nullptr);
        y += pitch_;
    }
    SetTextCharacterExtra(dc, 0);
    SelectObject(dc, previous);
}

}  // namespace orvenna::win32
