/*
 * Shows the system's colour dialog and message box behind the platform's dialog interfaces,
 * converting colours and text on the way. choose hands the dialog sixteen custom colours to edit
 * in place, then reports edits and an accepted colour through separate callbacks.
 */
#include "win32/win32_dialogs.h"

#include <commdlg.h>

#include "platform/platform.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {
int systemIndexOf(SystemColour colour)
{
    switch (colour) {
    case SystemColour::WindowBackground: return COLOR_WINDOW;
    case SystemColour::WindowText: return COLOR_WINDOWTEXT;
    case SystemColour::ButtonFace: return COLOR_BTNFACE;
    case SystemColour::ButtonText: return COLOR_BTNTEXT;
    }
    return COLOR_BTNFACE;
}
}  // namespace

COLORREF toColorRef(Colour colour)
{
    // A fixed colour's 0xBBGGRR is a COLORREF already.
    return colour.isSystem() ? GetSysColor(systemIndexOf(colour.role())) : colour.bbggrr();
}

std::optional<Colour> WindowsColourDialog::choose(const CustomColours& customColours)
{
    const CustomColours& offered = kept_ ? *kept_ : customColours;
    COLORREF custom[16];
    for (std::size_t i = 0; i < offered.size(); ++i)
        custom[i] = toColorRef(offered[i]);
    CHOOSECOLORW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner_;
    request.rgbResult = RGB(255, 255, 255);
    request.lpCustColors = custom;
    request.Flags = CC_FULLOPEN;
    const bool chosen = ChooseColorW(&request);
    // Stands before the check for a cancelled dialog, so custom colours edited there are kept even
    // when no colour is chosen.
    if (customColoursChanged_) {
        CustomColours now;
        for (std::size_t i = 0; i < now.size(); ++i)
            now[i] = Colour::rgb(custom[i]);
        // offered may refer to the value inside kept_, so the comparison must come before the
        // assignment.
        if (now != offered) {
            kept_ = now;
            customColoursChanged_(now);
        }
    }
    if (!chosen)
        return std::nullopt;
    if (chosen_)
        chosen_();
    return Colour::rgb(request.rgbResult);
}

void WindowsMessageBox::show(std::string_view text)
{
    ::MessageBoxW(owner_, widen(text).c_str(), widen(platform::kApplicationTitle).c_str(), MB_OK);
}

}  // namespace orvenna::win32
