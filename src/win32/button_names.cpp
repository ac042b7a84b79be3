/*
 * Attaches a spoken name to each button window for which buttonHelp gives one, using the COM
 * annotation service, and withdraws those names on destruction. The thread must have joined COM
 * before construction, and the buttons must still exist at destruction.
 */
#include "win32/button_names.h"

#include "board/button_help.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

ButtonNames::ButtonNames(const std::array<HWND, kButtonCount>& buttons, const language::Translator& translator)
{
    if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services_))))
        return;
    // The array index doubles as the ButtonId, so the handles must stand in that enumeration's
    // order.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string_view name = buttonHelp(static_cast<ButtonId>(i)).name;
        if (name.empty())
            continue;
        if (SUCCEEDED(services_->SetHwndPropStr(buttons[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                PROPID_ACC_NAME, widen(translator.shown(name)).c_str())))
            named_[i] = buttons[i];
    }
}

ButtonNames::~ButtonNames()
{
    if (services_ == nullptr)
        return;
    MSAAPROPID name = PROPID_ACC_NAME;
    for (HWND button : named_)
        if (button != nullptr)
            services_->ClearHwndProps(button, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    services_->Release();
}

}  // namespace orvenna::win32
