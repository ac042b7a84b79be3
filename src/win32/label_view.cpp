/*
 * Lays out a label's caption and paints the label with GDI. follow takes each new state and, for a
 * visible label, measures the caption into layout_ and characterExtra_; paint only draws from what
 * is kept there. Both must therefore be given fonts of the same scale, or the lines would not fit
 * their places.
 */
#include "win32/label_view.h"

#include <string_view>

#include "win32/wide_text.h"
#include "win32/win32_dialogs.h"

namespace orvenna::win32 {

namespace {

// Measures the text as a single line, with the font and the character spacing the device context
// has at that moment.
SIZE extentOf(HDC dc, std::wstring_view text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size;
}

// Text measured in the font selected into a device context.
struct GdiMeasure {
    HDC dc;

    int width(std::wstring_view text) const { return extentOf(dc, text).cx; }
    int height() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return metrics.tmHeight;
    }
    // How many leading characters fit into the room: at 10 pixels each, a room of 35 holds 3.
    std::size_t fit(std::wstring_view text, int room) const
    {
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), room, &fit, nullptr, &size);
        return static_cast<std::size_t>(fit);
    }
};

}  // namespace

bool LabelView::follow(const LabelState& state, HDC measuring, GdiFonts& fonts, const PixelScale& scale)
{
    if (looksSame(state, shown_))
        return false;
    shown_ = state;
    // A hidden label keeps its old layout, which paint does not reach.
    if (shown_.visible)
        relayOut(measuring, fonts, scale);
    return true;
}

void LabelView::relayOut(HDC measuring, GdiFonts& fonts, const PixelScale& scale)
{
    const std::wstring caption = widen(shown_.caption);
    HGDIOBJ previous = SelectObject(measuring, fonts.labelFont(*design_));
    GdiMeasure measure{measuring};
    const auto sideways = sideways_ ? std::optional<std::wstring_view>(*sideways_) : std::nullopt;
    layout_ = layOutLabel(*design_, shown_, std::wstring_view(caption), sideways, scale, measure);
    // An earlier caption may have left -1 here.
    characterExtra_ = 0;
    takeBackEmboldening(measuring, caption, scale);
    SelectObject(measuring, previous);
}

// A bold face made by emboldening a regular one, as the Gothic faces' bold is, is
// a pixel wider a character. A label with room for one line takes that pixel
// back where its caption would otherwise break.
void LabelView::takeBackEmboldening(HDC measuring, const std::wstring& caption, const PixelScale& scale)
{
    if (design_->autoSize || layout_.sideways || layout_.lines.size() <= 1 || !design_->font || !design_->font->bold ||
        caption.find(L'\n') != std::wstring::npos)
        return;
    const PixelRect& inside = layout_.box.inside;
    // With room for a second line the break stays: a pitch of 16 and a text height of 16 need 32
    // pixels.
    if (inside.height() >= linePitch(*design_, scale) + GdiMeasure{measuring}.height())
        return;
    // Ten characters that measure 104 pixels come to 94 with this spacing and fit a width of 95,
    // so the caption becomes one line again.
    SetTextCharacterExtra(measuring, -1);
    const int width = extentOf(measuring, caption).cx;
    if (width <= std::max(inside.width(), 1)) {
        layout_.lines = {{caption, {lineLeft(*design_, inside, width), inside.top}}};
        characterExtra_ = -1;
    }
    // The device context is the caller's, and later measurements must not inherit the spacing.
    SetTextCharacterExtra(measuring, 0);
}

void LabelView::paint(HDC dc, GdiFonts& fonts) const
{
    if (!shown_.visible)
        return;
    const RECT rect = toRECT(layout_.box.rect);
    if (design_->backStyle == BackStyle::Opaque) {
        SetDCBrushColor(dc, toColorRef(shown_.backColor));
        // The stock brush takes the colour set just before and is never deleted.
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    const COLORREF fore = toColorRef(shown_.foreColor);
    switch (design_->border) {
    case Border::None:
        break;
    case Border::Flat: {
        SetDCBrushColor(dc, fore);
        FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        break;
    }
    case Border::ThreeD: {
        RECT frame = rect;
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
        break;
    }
    }
    if (layout_.lines.empty())
        return;
    HGDIOBJ previous = SelectObject(dc, layout_.sideways ? fonts.sidewaysFont(*design_) : fonts.labelFont(*design_));
    SetTextColor(dc, fore);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    // The spacing must be the one the layout was measured with.
    SetTextCharacterExtra(dc, characterExtra_);
    const RECT clip = toRECT(layout_.box.captionClip);
    for (const CaptionLine<wchar_t>& line : layout_.lines)
        ExtTextOutW(dc, line.origin.x, line.origin.y, ETO_CLIPPED, &clip, line.text.c_str(),
                    static_cast<UINT>(line.text.size()), nullptr);
    SetTextCharacterExtra(dc, 0);
    SelectObject(dc, previous);
}

}  // namespace orvenna::win32
