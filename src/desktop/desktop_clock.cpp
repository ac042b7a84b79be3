#include "desktop/desktop_clock.h"

namespace orvenna::desktop {

ScaledMonotonicClock::ScaledMonotonicClock(int rate) : rate_(rate)
{
    elapsed_.start();
}

std::int64_t ScaledMonotonicClock::nowMs() const
{
    return elapsed_.nsecsElapsed() * rate_ / 1'000'000;
}

int ScaledMonotonicClock::realDelayMs(std::int64_t dueMs) const
{
    return realDelayFor(dueMs - nowMs(), rate_);
}

int ScaledMonotonicClock::realDelayFor(std::int64_t aheadMs, int rate)
{
    if (aheadMs <= 0)
        return 0;
    return static_cast<int>((aheadMs + rate - 1) / rate);
}

QTime timeAfter(QTime origin, std::int64_t elapsedMs)
{
    constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
    return origin.addMSecs(static_cast<int>(elapsedMs % kDayMs));
}

DesktopLocalClock::DesktopLocalClock(std::optional<QTime> start, const ScaledMonotonicClock& monotonic)
    : monotonic_(monotonic)
{
    if (start || monotonic.rate() != 1)
        origin_ = start.value_or(QTime::currentTime());
}

platform::LocalTime DesktopLocalClock::now() const
{
    const QTime time = origin_ ? timeAfter(*origin_, monotonic_.nowMs()) : QTime::currentTime();
    return {time.hour(), time.minute(), time.second(), time.msec()};
}

}  // namespace orvenna::desktop
