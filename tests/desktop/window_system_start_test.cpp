#include <gtest/gtest.h>

#include "desktop/window_system_start.h"

namespace orvenna::desktop {
namespace {

struct Case {
    WindowSystemsNamed named;
    const char* platforms;  // what QT_QPA_PLATFORM is set to; empty: left to Qt
};

TEST(WindowSystemStart, AnXDisplayWinsOverWaylandAndTheUsersChoiceOverBoth)
{
    const Case cases[] = {
        // A Wayland desktop with XWayland: X11 first, Wayland if the X display cannot be reached.
        {{.xDisplay = true, .waylandDisplay = true}, "xcb;wayland"},
        {{.xDisplay = true}, "xcb"},
        {{.waylandDisplay = true}, "wayland"},
        // Nothing named: Qt's own default, and its own one line when nothing answers.
        {{}, ""},
        {{.platformChosen = true, .xDisplay = true, .waylandDisplay = true}, ""},
        {{.platformChosen = true, .waylandDisplay = true}, ""},
        {{.platformChosen = true}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platformsToTry(c.named), QByteArray(c.platforms))
            << "chosen " << c.named.platformChosen << " x " << c.named.xDisplay << " wayland " << c.named.waylandDisplay;
}

}  // namespace
}  // namespace orvenna::desktop
