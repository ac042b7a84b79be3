#pragma once

#include <optional>

#include "platform/local_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/monotonic_source.h"

namespace orvenna::win32 {

// The performance counter, in its own ticks.
class PerformanceCounter final : public platform::MonotonicSource {
public:
    PerformanceCounter();
    std::int64_t ticks() const override;
    std::int64_t ticksPerSecond() const override { return frequency_; }

private:
    std::int64_t frequency_;
};

// The local wall clock. Without a start time or speed-up it is the system's own
// clock; otherwise it starts at `start` (or the system time) and runs on with the
// form's monotonic clock, wrapping at midnight.
class WindowsLocalClock final : public platform::LocalClock {
public:
    WindowsLocalClock(std::optional<platform::LocalTime> start, int rate, const platform::MonotonicClock& monotonic);
    platform::LocalTime now() const override;
    // The day, 0 for the first, at a moment of the monotonic clock.
    int dayAt(std::int64_t monotonicMs) const;

private:
    std::int64_t startMs_;   // of the day, when the program started
    bool followsSystem_;     // else it runs on from startMs_
    const platform::MonotonicClock& monotonic_;
};

}  // namespace orvenna::win32
