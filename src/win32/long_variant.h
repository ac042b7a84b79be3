#pragma once

#include "win32/windows_api.h"

#include <oaidl.h>

namespace orvenna::win32 {

// A VARIANT holding a long, as MSAA passes child ids, roles and states.
inline VARIANT longVariant(long value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

} // namespace orvenna::win32
