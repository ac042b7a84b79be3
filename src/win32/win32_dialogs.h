#pragma once

#include "win32/windows_api.h"

#include "platform/dialogs.h"

namespace orvenna::win32 {

// The system's colour dialog, opened fully expanded with the custom colours given
// and white as its result on entry, which it does not preselect.
class WindowsColourDialog final : public platform::ColourDialog {
public:
    void setOwner(HWND owner) { owner_ = owner; }
    std::optional<Colour> choose(const std::array<Colour, 16>& customColours) override;

private:
    HWND owner_ = nullptr;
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
