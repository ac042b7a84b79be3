#pragma once

#include "win32/windows_api.h"

#include <functional>

#include "platform/dialogs.h"

namespace orvenna::win32 {

// The system's colour dialog, opened fully expanded with the custom colours given
// and white as its result on entry, which it does not preselect.
// Where the rider's custom colours are kept, those are offered instead, and
// told when the rider changes them.
class WindowsColourDialog final : public platform::ColourDialog {
public:
    using CustomColours = std::array<Colour, 16>;

    void setOwner(HWND owner) { owner_ = owner; }
    std::optional<Colour> choose(const CustomColours& customColours) override;

    void keepCustomColours(std::optional<CustomColours> kept, std::function<void(const CustomColours&)> changed)
    {
        kept_ = kept;
        customColoursChanged_ = std::move(changed);
    }
    // Told each time the rider picks a colour with OK.
    void whenChosen(std::function<void()> chosen) { chosen_ = std::move(chosen); }

private:
    HWND owner_ = nullptr;
    std::function<void()> chosen_;
    std::optional<CustomColours> kept_;
    std::function<void(const CustomColours&)> customColoursChanged_;
};

// The system's message box: the text, OK only, no icon, the program's title as caption.
class WindowsMessageBox final : public platform::MessageBox {
public:
    void setOwner(HWND owner) { owner_ = owner; }
    void show(std::string_view text) override;

private:
    HWND owner_ = nullptr;
};

// A colour as GDI takes it, system colours resolved from the desktop's scheme.
COLORREF toColorRef(Colour colour);

}  // namespace orvenna::win32
