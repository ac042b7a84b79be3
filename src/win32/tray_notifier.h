#pragma once

#include "win32/windows_api.h"

#include <string>

namespace orvenna::win32 {

// The program's icon in the notification area, and the balloons it shows
// there. The icon is there while reminders may come, so that a rider learns at
// once when the desktop has no notification area to show them in.
class TrayNotifier {
public:
    // The window gets `message` when the rider clicks the icon or a balloon.
    TrayNotifier(HWND window, UINT message, HICON icon);
    ~TrayNotifier();
    TrayNotifier(const TrayNotifier&) = delete;
    TrayNotifier& operator=(const TrayNotifier&) = delete;

    // Adds the icon with its tip unless it is there; false when it cannot be added.
    bool show(const std::string& tip);
    void hide();
    // Shows a balloon from the icon; false when there is no icon or the shell refused it.
    bool notify(const std::string& title, const std::string& text);

    // How many balloons the shell took, and the last of them.
    int balloonsShown() const { return balloons_; }
    const std::string& lastTitle() const { return lastTitle_; }
    const std::string& lastText() const { return lastText_; }

private:
    NOTIFYICONDATAW data(UINT flags) const;

    HWND window_;
    UINT message_;
    HICON icon_;
    bool shown_ = false;
    int balloons_ = 0;
    std::string lastTitle_;
    std::string lastText_;
};

}  // namespace orvenna::win32
