/*
 * Chooses one installed face for a language and makes its GDI fonts as they are asked for. The
 * constructor settles face and charset; after that font makes each combination of size, weight and
 * direction once and keeps it in fonts_. The handles belong to the object: callers must not delete
 * them or use them after it is gone.
 */
#include "win32/gdi_fonts.h"

#include <cwchar>

#include "win32/wide_text.h"

namespace orvenna::win32 {

// The language rows keep Windows' own numbers of the charsets.
static_assert(static_cast<BYTE>(language::WindowsCharset::ShiftJis) == SHIFTJIS_CHARSET);
static_assert(static_cast<BYTE>(language::WindowsCharset::Hangul) == HANGUL_CHARSET);
static_assert(static_cast<BYTE>(language::WindowsCharset::Gb2312) == GB2312_CHARSET);
static_assert(static_cast<BYTE>(language::WindowsCharset::ChineseBig5) == CHINESEBIG5_CHARSET);

namespace {

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration, as one match is enough.
    return 0;
}

bool installed(const wchar_t* face)
{
    LOGFONTW wanted{};
    // With this charset the name alone decides, whatever charsets the face has.
    wanted.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed, so copying one character less than the array holds leaves a
    // terminator.
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// The first of the language's faces that is installed, else its first.
std::wstring chosenFace(language::Language language)
{
    const auto faces = language::row(language).windowsFaces;
    for (std::string_view candidate : faces)
        if (installed(widen(candidate).c_str()))
            return widen(candidate);
    // The list must not be empty. CreateFontIndirectW accepts a face that is not installed and
    // lets Windows substitute another.
    return widen(faces.front());
}

}  // namespace

GdiFonts::GdiFonts(int dpi, language::Language language)
    : scale_{dpi}, face_(chosenFace(language)), charset_(static_cast<BYTE>(language::row(language).windowsCharset))
{
}

GdiFonts::~GdiFonts()
{
    for (const auto& entry : fonts_)
        DeleteObject(entry.second);
}

HFONT GdiFonts::font(FontSize size, bool sideways)
{
    const std::tuple<int, bool, bool> key{size.pixels, size.bold, sideways};
    HFONT& font = fonts_[key];
    // The lookup inserts a null handle for a new key; should creation fail, it stays null and the
    // next call tries again.
    if (font == nullptr) {
        LOGFONTW wanted{};
        wanted.lfHeight = -size.pixels;  // the em, not the cell
        // Tenths of a degree counter-clockwise: 270 degrees is a quarter turn clockwise.
        wanted.lfEscapement = wanted.lfOrientation = sideways ? 2700 : 0;
        wanted.lfWeight = size.bold ? FW_BOLD : FW_NORMAL;
        wanted.lfCharSet = charset_;
        wanted.lfQuality = DEFAULT_QUALITY;
        std::wcsncpy(wanted.lfFaceName, face_.c_str(), LF_FACESIZE - 1);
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
