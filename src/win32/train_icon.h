#pragma once

#include "win32/windows_api.h"

namespace orvenna::win32 {

// The program's icon, drawn at `size` pixels square: a white train with a long
// nose on a yellow track over teal, as the Qt window's.
HICON trainIcon(int size);

}  // namespace orvenna::win32
