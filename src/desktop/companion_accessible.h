#pragma once

class QWidget;

namespace orvenna::desktop {

// Makes the ride companion a window for screen readers, read by its title,
// rather than a filler without a name.
void exposeAsWindow(QWidget& companion);

}  // namespace orvenna::desktop
