#pragma once

#include "win32/windows_api.h"

#include <uiautomationcore.h>

#include <string>
#include <vector>

#include "board/board.h"

namespace orvenna::win32 {

// Tells screen readers of each board text that reads differently now (each
// new minute of the status board, each move of the marker) with the event
// EVENT_OBJECT_NAMECHANGE on the text's child of the board window's client.
// A new narration is also raised as a UI Automation notification from the
// window, which screen readers speak without the focus going there. Texts
// that change every second (the clock, the speed) tell of no change: screen
// readers read them when they ask.
class NameAnnouncer {
public:
    NameAnnouncer(HWND window, const Board& board);
    ~NameAnnouncer();
    NameAnnouncer(const NameAnnouncer&) = delete;
    NameAnnouncer& operator=(const NameAnnouncer&) = delete;

    void follow(const std::vector<ControlRef>& changed);

    // Whether this system's UI Automation raises notifications (Windows 10
    // 1709 on; not wine 8).
    bool notifies() const { return raiseNotification_ != nullptr; }

private:
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing, BSTR text,
                                               BSTR activity);

    void notify(const std::string& narration) const;

    HWND window_;
    const Board& board_;
    std::vector<std::string> announced_;  // by child id from 1
    HMODULE automation_ = nullptr;
    HostProvider hostProvider_ = nullptr;
    RaiseNotification raiseNotification_ = nullptr;
};

}  // namespace orvenna::win32
