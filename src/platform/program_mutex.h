#pragma once

#include <mutex>  // std::lock_guard, for either kind

namespace orvenna::platform {

// A mutex for what the whole program shares. Where the C++ runtime has no
// threads (the WebAssembly build) there is nothing to exclude, and it does nothing.
#ifdef ORVENNA_NO_THREADS
class ProgramMutex {
public:
    void lock() {}
    void unlock() {}
};
#else
using ProgramMutex = std::mutex;
#endif

}  // namespace orvenna::platform
