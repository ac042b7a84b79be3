#pragma once

#include <QElapsedTimer>
#include <QTime>
#include <optional>

#include "platform/local_clock.h"
#include "platform/monotonic_clock.h"

namespace orvenna::desktop {

// Milliseconds since the program started, running `rate` times faster than real time.
class ScaledMonotonicClock final : public platform::MonotonicClock {
public:
    explicit ScaledMonotonicClock(int rate);
    std::int64_t nowMs() const override;
    // Real milliseconds until the clock reaches dueMs, rounded up; 0 when it has.
    int realDelayMs(std::int64_t dueMs) const;
    // Real milliseconds that aheadMs of this clock take at the given rate, rounded up.
    static int realDelayFor(std::int64_t aheadMs, int rate);
    int rate() const { return rate_; }

private:
    int rate_;
    QElapsedTimer elapsed_;
};

// The wall-clock time elapsedMs after origin, wrapping at midnight.
QTime timeAfter(QTime origin, std::int64_t elapsedMs);

// The local wall clock. Without a start time or speed-up it is the system's own
// clock; otherwise it starts at `start` (or the system time) and runs on with the
// monotonic clock, wrapping at midnight.
class DesktopLocalClock final : public platform::LocalClock {
public:
    DesktopLocalClock(std::optional<QTime> start, const ScaledMonotonicClock& monotonic);
    platform::LocalTime now() const override;

private:
    std::optional<QTime> origin_;
    const ScaledMonotonicClock& monotonic_;
};

}  // namespace orvenna::desktop
