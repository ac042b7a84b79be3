#pragma once

#include "win32/windows_api.h"

#include <string>
#include <vector>

#include "board/board.h"

namespace orvenna::win32 {

// Tells screen readers of each board text that reads differently now (each
// new minute of the status board, each move of the marker) with the event
// EVENT_OBJECT_NAMECHANGE on the text's child of the board window's client.
class NameAnnouncer {
public:
    NameAnnouncer(HWND window, const Board& board);

    void follow(const std::vector<ControlRef>& changed);

private:
    HWND window_;
    const Board& board_;
    std::vector<std::string> announced_;  // by child id from 1
};

}  // namespace orvenna::win32
