/*
 * Opens the shared session bus connection on a thread, which the destructor must join, since
 * destroying a joinable std::thread terminates the program.
 */
#include "desktop/session_bus_start.h"

#include <QDBusConnection>

namespace orvenna::desktop {

SessionBusStart::SessionBusStart() : connecting_([] { QDBusConnection::sessionBus(); }) {}

SessionBusStart::~SessionBusStart()
{
    connecting_.join();
}

}  // namespace orvenna::desktop
