/*
 * Answers from Qt's platform name, and on X11 from properties on the root window, what can be
 * asked of the window system. onTopSupport() settles Wayland and every other platform but xcb by
 * name alone, and only for xcb queries the server over Qt's own connection. Nothing is cached, and
 * each query waits for its reply; a null reply reads as no values, so a failed query ends as "not
 * supported".
 */
#include "desktop/window_system_abilities.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <xcb/xcb.h>

namespace orvenna::desktop {

namespace {

// xcb allocates replies with malloc, so they must be released with free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* display, std::string_view name)
{
    // The 1 asks only for an atom that already exists: a name nobody has interned gives
    // XCB_ATOM_NONE instead of a new atom on the server.
    const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Up to `longs` 32-bit values of a window's property of that type.
Owned<xcb_get_property_reply_t> property(xcb_connection_t* display, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, std::uint32_t longs)
{
    return Owned<xcb_get_property_reply_t>(
        xcb_get_property_reply(display, xcb_get_property(display, 0, window, name, type, 0, longs), nullptr));
}

// The span points into the reply, so callers keep the reply in a named variable while they read
// it. An absent property has format 0 and gives an empty span.
std::span<const std::uint32_t> values(const Owned<xcb_get_property_reply_t>& reply)
{
    if (!reply || reply->format != 32)
        return {};
    // The length is in bytes: 12 bytes are three values.
    return {static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4};
}

// A window manager that still runs has a check window on the root whose own
// check property names itself; a stale _NET_SUPPORTED left by one that ended
// does not count.
bool windowManagerRuns(xcb_connection_t* display, xcb_window_t root)
{
    const xcb_atom_t check = atomNamed(display, "_NET_SUPPORTING_WM_CHECK");
    const auto rootReply = property(display, root, check, XCB_ATOM_WINDOW, 1);
    const auto onRoot = values(rootReply);
    if (onRoot.empty())
        return false;
    // If the window named on the root is gone, the server answers with an error, the reply is null
    // and the values are empty.
    const auto itselfReply = property(display, onRoot.front(), check, XCB_ATOM_WINDOW, 1);
    const auto onItself = values(itselfReply);
    return !onItself.empty() && onItself.front() == onRoot.front();
}

bool windowManagerKeepsAbove(xcb_connection_t* display)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    if (!windowManagerRuns(display, root))
        return false;
    const xcb_atom_t above = atomNamed(display, "_NET_WM_STATE_ABOVE");
    // Window managers list a few hundred atoms at most.
    const auto reply = property(display, root, atomNamed(display, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    const auto supported = values(reply);
    return above != XCB_ATOM_NONE && std::ranges::find(supported, above) != supported.end();
}

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

OnTopSupport onTopSupport()
{
    if (onWayland())
        return OnTopSupport::NotOnWayland;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb"))
        return OnTopSupport::Kept;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* display = x11 != nullptr ? x11->connection() : nullptr;
    return display != nullptr && windowManagerKeepsAbove(display) ? OnTopSupport::Kept
                                                                 : OnTopSupport::NotByWindowManager;
}

bool placesWindows() { return !onWayland(); }

}  // namespace orvenna::desktop
