#pragma once

// The Windows API for the window's sources. Its MessageBox macro would rename
// the platform's MessageBox interface in these files only, so it goes.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef MessageBox
