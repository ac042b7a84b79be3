#pragma once

#include <QIcon>

namespace orvenna::desktop {

// The program's icon, the same as the desktop's: the nose of a white train with
// a blue stripe on a yellow track, in the sizes a window shows, 16 to 64 pixels.
QIcon trainIcon();

}  // namespace orvenna::desktop
