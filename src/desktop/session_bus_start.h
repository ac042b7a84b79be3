#pragma once

#include <thread>

namespace orvenna::desktop {

// While it lives, the connection to the session bus is made on a thread of
// its own. Qt's accessibility bridge connects to that bus as the first widgets
// are made and waits for it; where no bus runs yet, libdbus starts one for the
// display, which takes longer than making the whole window. Begun as soon as
// the application exists, that wait overlaps the fonts' and the board's set-up
// instead of coming after them. The connection is Qt's shared one, which the
// bridge then finds made. Ends by waiting for the connection to be made.
class SessionBusStart {
public:
    SessionBusStart();
    ~SessionBusStart();
    SessionBusStart(const SessionBusStart&) = delete;
    SessionBusStart& operator=(const SessionBusStart&) = delete;

private:
    std::thread connecting_;
};

}  // namespace orvenna::desktop
