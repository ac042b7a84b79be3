#pragma once

#include <cstdint>

namespace orvenna::platform {

// Milliseconds on a clock that never jumps; the timers run on it.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

}  // namespace orvenna::platform
