#include "win32/gdi_fonts.h"

#include <cwchar>

namespace orvenna::win32 {

namespace {

// The design's face first, then the Japanese UI Gothics of later Windows and
// the free Gothics a Linux desktop under wine has.
constexpr const wchar_t* kGothicFaces[] = {
    L"ＭＳ Ｐゴシック", L"MS PGothic", L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI",
    L"IPAPGothic",     L"Noto Sans CJK JP", L"MS Shell Dlg",
};

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool installed(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

}  // namespace

const wchar_t* gothicFace()
{
    static const wchar_t* const face = [] {
        for (const wchar_t* candidate : kGothicFaces)
            if (installed(candidate))
                return candidate;
        return kGothicFaces[0];
    }();
    return face;
}

GdiFonts::GdiFonts(int dpi) : scale_{dpi} {}

GdiFonts::~GdiFonts()
{
    for (const auto& entry : fonts_)
        DeleteObject(entry.second);
}

HFONT GdiFonts::font(FontSize size, bool sideways)
{
    const std::tuple<int, bool, bool> key{size.pixels, size.bold, sideways};
    HFONT& font = fonts_[key];
    if (font == nullptr) {
        LOGFONTW wanted{};
        wanted.lfHeight = -size.pixels;  // the em, not the cell
        // Tenths of a degree counter-clockwise: 270 degrees is a quarter turn clockwise.
        wanted.lfEscapement = wanted.lfOrientation = sideways ? 2700 : 0;
        wanted.lfWeight = size.bold ? FW_BOLD : FW_NORMAL;
        wanted.lfCharSet = SHIFTJIS_CHARSET;
        wanted.lfQuality = DEFAULT_QUALITY;
        std::wcsncpy(wanted.lfFaceName, gothicFace(), LF_FACESIZE - 1);
        font = CreateFontIndirectW(&wanted);
    }
    return font;
}

HFONT GdiFonts::labelFont(const LabelDesign& label)
{
    return font(labelFontSize(label, scale_));
}

HFONT GdiFonts::sidewaysFont(const LabelDesign& label)
{
    return font(labelFontSize(label, scale_), true);
}

}  // namespace orvenna::win32
