#pragma once

#include <QElapsedTimer>
#include <QTime>
#include <optional>

#include "platform/hot_path.h"
#include "platform/local_clock.h"
#include "platform/monotonic_clock.h"
#include "platform/monotonic_source.h"

namespace orvenna::desktop {

// Qt's monotonic clock in nanoseconds since the source was made.
class QtMonotonicSource final : public platform::MonotonicSource {
public:
    QtMonotonicSource() { elapsed_.start(); }
    ORVENNA_HOT_PATH std::int64_t ticks() const override { return elapsed_.nsecsElapsed(); }
    ORVENNA_HOT_PATH std::int64_t ticksPerSecond() const override { return 1'000'000'000; }

private:
    QElapsedTimer elapsed_;
};

// The wall-clock time elapsedMs after origin, wrapping at midnight.
QTime timeAfter(QTime origin, std::int64_t elapsedMs);

// The local wall clock. Without a start time or speed-up it is the system's own
// clock; otherwise it starts at `start` (or the system time) and runs on with the
// form's monotonic clock, wrapping at midnight.
class DesktopLocalClock final : public platform::LocalClock {
public:
    DesktopLocalClock(std::optional<QTime> start, int rate, const platform::MonotonicClock& monotonic);
    platform::LocalTime now() const override;
    // The day, 0 for the first, at a moment of the monotonic clock.
    int dayAt(std::int64_t monotonicMs) const;

private:
    std::optional<QTime> origin_;
    QTime opened_;
    const platform::MonotonicClock& monotonic_;
};

}  // namespace orvenna::desktop
