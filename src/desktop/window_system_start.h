#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace orvenna::desktop {

// Exit status when the window system cannot be reached.
inline constexpr int kNoWindowSystem = 1;

// What the environment says about the window systems within reach.
struct WindowSystemsNamed {
    bool platformChosen = false;  // QT_QPA_PLATFORM or a -platform argument names Qt's platform
    bool xDisplay = false;        // DISPLAY names an X display
    bool waylandDisplay = false;  // WAYLAND_DISPLAY names a Wayland display
};

// The Qt platforms to try in turn, as QT_QPA_PLATFORM lists them, or empty to
// leave the choice to Qt. An X display is used whenever one is named, through
// XWayland on a Wayland desktop too: there the window manager keeps a window
// on top and places a window where it is asked, which no Wayland client can
// ask for, and Qt does not first look for its Wayland plugin and warn where it
// is not installed. Wayland itself serves where no X display is named, or
// where the one named cannot be reached.
QByteArray platformsToTry(const WindowSystemsNamed& named);

// While it lives, a failure of Qt to reach the window system (no display, no
// usable platform plugin) ends the program with one line, "orvenna: " and the
// platform's reason, and status 1 instead of Qt's abort and its advice over
// several lines. The platform's messages are held back meanwhile and passed on
// when the window system has started, except those of a platform tried first
// that could not start when the next one did. It also asks Qt for the platform
// platformsToTry() chooses; children started later do not inherit the choice.
class WindowSystemStart {
public:
    WindowSystemStart(int argc, char** argv);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

private:
    QByteArray platforms_;
};

}  // namespace orvenna::desktop
