/*
 * Adds an icon to the notification area, shows balloons from it and takes it away again. The flag
 * shown_ governs the calls: show adds the icon once, notify refuses without it, and hide, which
 * the destructor also runs, deletes only what was added.
 */
#include "win32/tray_notifier.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>

#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

// The shell knows the icon by its window and this number, so adding, changing and deleting must
// all use the same one.
constexpr UINT kIconId = 1;

// Cut to the field, which ends with a null character.
template <std::size_t N>
void copyInto(wchar_t (&field)[N], const std::string& text)
{
    const std::wstring wide = widen(text);
    const std::size_t length = std::min(wide.size(), N - 1);
    std::wmemcpy(field, wide.data(), length);
    field[length] = L'\0';
}

}  // namespace

TrayNotifier::TrayNotifier(HWND window, UINT message, HICON icon) : window_(window), message_(message), icon_(icon) {}

TrayNotifier::~TrayNotifier() { hide(); }

NOTIFYICONDATAW TrayNotifier::data(UINT flags) const
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kIconId;
    data.uFlags = flags;
    return data;
}

bool TrayNotifier::show(const std::string& tip)
{
    if (shown_)
        return true;
    NOTIFYICONDATAW icon = data(NIF_ICON | NIF_TIP | NIF_MESSAGE | NIF_SHOWTIP);
    icon.uCallbackMessage = message_;
    icon.hIcon = icon_;
    copyInto(icon.szTip, tip);
    if (!Shell_NotifyIconW(NIM_ADD, &icon))
        return false;
    shown_ = true;
    // The version is set on an icon that exists, hence after NIM_ADD; it decides how the callback
    // message packs its parameters.
    icon.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &icon);
    return true;
}

void TrayNotifier::hide()
{
    if (!shown_)
        return;
    NOTIFYICONDATAW icon = data(0);
    Shell_NotifyIconW(NIM_DELETE, &icon);
    shown_ = false;
}

bool TrayNotifier::notify(const std::string& title, const std::string& text)
{
    if (!shown_)
        return false;
    NOTIFYICONDATAW balloon = data(NIF_INFO);
    copyInto(balloon.szInfoTitle, title);
    copyInto(balloon.szInfo, text);
    balloon.dwInfoFlags = NIIF_INFO;
    if (!Shell_NotifyIconW(NIM_MODIFY, &balloon))
        return false;
    // Counted and remembered only once the shell has accepted the balloon.
    ++balloons_;
    lastTitle_ = title;
    lastText_ = text;
    return true;
}

}  // namespace orvenna::win32
