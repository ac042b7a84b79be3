#pragma once

#include <cstdint>

namespace orvenna::platform {

// The machine's own monotonic counter: whole ticks since some fixed moment, at a
// fixed number of ticks a second (nanoseconds of a POSIX clock or QElapsedTimer,
// a Windows performance counter's ticks at its frequency).
class MonotonicSource {
public:
    virtual ~MonotonicSource() = default;
    virtual std::int64_t ticks() const = 0;
    virtual std::int64_t ticksPerSecond() const = 0;
};

}  // namespace orvenna::platform
