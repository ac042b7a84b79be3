#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace orvenna::desktop {

// Exit status when the window system cannot be reached.
inline constexpr int kNoWindowSystem = 1;

// While it lives, a failure of Qt to reach the window system (no display, no
// usable platform plugin) ends the program with one line, "orvenna: " and the
// platform's reason, and status 1 instead of Qt's abort and its advice over
// several lines. The platform's messages are held back meanwhile and passed on
// when the window system has started.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace orvenna::desktop
