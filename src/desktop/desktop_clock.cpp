/*
 * Derives the desktop's wall-clock time and day count from its opening time and the form's
 * monotonic clock, or asks the system for the time when no origin is set.
 */
#include "desktop/desktop_clock.h"

#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {
constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
}  // namespace

ORVENNA_HOT_PATH QTime timeAfter(QTime origin, std::int64_t elapsedMs)
{
    return origin.addMSecs(static_cast<int>(elapsedMs % kDayMs));
}

DesktopLocalClock::DesktopLocalClock(std::optional<QTime> start, int rate,
                                     const platform::MonotonicClock& monotonic)
    : opened_(start.value_or(QTime::currentTime())), monotonic_(monotonic)
{
    if (start || rate != 1)
        origin_ = opened_;
}

ORVENNA_HOT_PATH platform::LocalTime DesktopLocalClock::now() const
{
    const QTime time = origin_ ? timeAfter(*origin_, monotonic_.nowMs()) : QTime::currentTime();
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

int DesktopLocalClock::dayAt(std::int64_t monotonicMs) const
{
    // Opened at 23:59:00, which is 86,340,000 ms, a monotonic time of 60,000 gives 86,400,000 and
    // so day 1.
    return static_cast<int>((opened_.msecsSinceStartOfDay() + monotonicMs) / kDayMs);
}

}  // namespace orvenna::desktop
