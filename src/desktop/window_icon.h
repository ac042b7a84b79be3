#pragma once

#include <QIcon>

namespace orvenna::desktop {

// The window's own icon: the nose of a white train with a blue stripe, 32 × 32.
QIcon trainIcon();

}  // namespace orvenna::desktop
