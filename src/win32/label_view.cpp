#include "win32/label_view.h"

#include <string_view>

#include "geometry/caption_lines.h"
#include "win32/wide_text.h"
#include "win32/win32_dialogs.h"

namespace orvenna::win32 {

namespace {

SIZE extentOf(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// How many of the leading characters of `text` fit in `width` pixels.
std::size_t fittingIn(HDC dc, std::wstring_view text, int width)
{
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), width, &fit, nullptr, &size);
    return static_cast<std::size_t>(fit);
}

}  // namespace

bool LabelView::follow(const LabelState& state, HDC measuring, GdiFonts& fonts, const PixelScale& scale)
{
    if (looksSame(state, shown_))
        return false;
    shown_ = state;
    if (shown_.visible)
        relayOut(measuring, fonts, scale);
    return true;
}

void LabelView::relayOut(HDC measuring, GdiFonts& fonts, const PixelScale& scale)
{
    const std::wstring caption = widen(shown_.caption);
    HGDIOBJ previous = SelectObject(measuring, fonts.labelFont(*design_));
    pitch_ = linePitch(*design_, scale);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring, &metrics);
    PixelSize captionLine{};
    if (design_->autoSize && !caption.empty())
        captionLine = PixelSize{extentOf(measuring, caption).cx, metrics.tmHeight};
    box_ = labelBox(*design_, shown_, scale, captionLine);
    lines_.clear();
    if (sideways_) {
        sidewaysOrigin_ = sidewaysOrigin(box_.inside, metrics.tmHeight);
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
    const int width = std::max(box_.inside.width(), 1);
    characterExtra_ = 0;
    lines_ = captionLines(std::wstring_view(caption),
                          [measuring, width](std::wstring_view rest) { return fittingIn(measuring, rest, width); });
    if (lines_.size() == 1 || !design_->font || !design_->font->bold || caption.find(L'\n') != std::wstring::npos)
        return;
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring, &metrics);
    if (box_.inside.height() >= pitch_ + metrics.tmHeight)
        return;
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
    const RECT rect = toRECT(box_.rect);
    if (design_->backStyle == BackStyle::Opaque) {
        SetDCBrushColor(dc, toColorRef(shown_.backColor));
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
    if (lines_.empty())
        return;
    HGDIOBJ previous = SelectObject(dc, sideways_ ? fonts.sidewaysFont(*design_) : fonts.labelFont(*design_));
    SetTextColor(dc, fore);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    const RECT clip = toRECT(box_.captionClip);
    if (sideways_) {
        ExtTextOutW(dc, sidewaysOrigin_.x, sidewaysOrigin_.y, ETO_CLIPPED, &clip, sideways_->c_str(),
                    static_cast<UINT>(sideways_->size()), nullptr);
        SelectObject(dc, previous);
        return;
    }
    SetTextCharacterExtra(dc, characterExtra_);
    int y = box_.inside.top;
    for (const std::wstring& line : lines_) {
        // Only a centred line needs its width measured.
        const int width = design_->alignment == Alignment::Centre ? extentOf(dc, line).cx : 0;
        const int x = lineLeft(*design_, box_.inside, width);
        ExtTextOutW(dc, x, y, ETO_CLIPPED, &clip, line.c_str(), static_cast<UINT>(line.size()), nullptr);
        y += pitch_;
    }
    SetTextCharacterExtra(dc, 0);
    SelectObject(dc, previous);
}

}  // namespace orvenna::win32
