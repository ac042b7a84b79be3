#pragma once

namespace orvenna::desktop {

// Whether the window system keeps a window above the others when asked, and
// if not, why not.
enum class OnTopSupport {
    Kept,
    // Wayland gives no client a way to ask for it.
    NotOnWayland,
    // An X11 window manager that does not list _NET_WM_STATE_ABOVE among the
    // states it supports, or no window manager at all.
    NotByWindowManager,
};

// Asks the window system now: a window manager can start, stop or be
// replaced while the program runs.
OnTopSupport onTopSupport();

// Whether a window shows where the program puts it, and tells where it is.
// Not on Wayland, where the compositor alone places windows.
bool placesWindows();

}  // namespace orvenna::desktop
