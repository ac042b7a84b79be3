#pragma once

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace orvenna {

// Throws the error. Where the C++ runtime has no exceptions (the WebAssembly
// build), nothing could catch it: what it says goes to standard error and the
// program aborts there instead. Reached while compiling, it is a compile error.
template <class Error>
[[noreturn]] constexpr void raiseError(const Error& error)
{
#if __cpp_exceptions
    throw error;
#else
    if constexpr (std::is_convertible_v<Error, const char*>)
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error));
    else
        std::fprintf(stderr, "%s\n", error.what());
    std::abort();
#endif
}

}  // namespace orvenna
