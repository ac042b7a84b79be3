#pragma once

#include "win32/windows_api.h"

#include <objbase.h>

namespace orvenna::win32 {

// The calling thread in a single-threaded COM apartment for as long as this
// lives: what screen readers' calls into the window and its annotations need.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (joined_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined_;
};

}  // namespace orvenna::win32
