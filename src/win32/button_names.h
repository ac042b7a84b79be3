#pragma once

#include "win32/windows_api.h"

#include <oleacc.h>

#include <array>

#include "language/translator.h"
#include "values/control_ids.h"

namespace orvenna::win32 {

// oleacc's annotation service; mingw-w64 declares its class id but defines it in no library.
inline constexpr CLSID kAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

// Names the push buttons that have no caption for screen readers, by MSAA's
// dynamic annotation of each button's client object: the button stays the
// system's own control in every other respect, and nothing painted changes.
// The names go with the object, before the buttons are destroyed.
class ButtonNames {
public:
    ButtonNames(const std::array<HWND, kButtonCount>& buttons, const language::Translator& translator);
    ~ButtonNames();
    ButtonNames(const ButtonNames&) = delete;
    ButtonNames& operator=(const ButtonNames&) = delete;

private:
    IAccPropServices* services_ = nullptr;
    std::array<HWND, kButtonCount> named_{};
};

}  // namespace orvenna::win32
