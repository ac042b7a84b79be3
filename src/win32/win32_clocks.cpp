/*
 * Supplies raw performance-counter ticks and a time of day. The time of day is either read from
 * the system at each call or computed as a start in milliseconds plus the monotonic clock's
 * reading.
 */
#include "win32/win32_clocks.h"

#include "win32/windows_api.h"

namespace orvenna::win32 {

namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

std::int64_t msOfDay(const platform::LocalTime& time)
{
    return ((time.hour * 60 + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

platform::LocalTime systemTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace

PerformanceCounter::PerformanceCounter()
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    frequency_ = frequency.QuadPart;
}

std::int64_t PerformanceCounter::ticks() const
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

WindowsLocalClock::WindowsLocalClock(std::optional<platform::LocalTime> start, int rate,
                                     const platform::MonotonicClock& monotonic)
    : startMs_(msOfDay(start.value_or(systemTime()))), followsSystem_(!start && rate == 1), monotonic_(monotonic)
{
}

// Counts the midnights passed, which now() drops with its remainder: from a start at 23:00, or
// 82,800,000 ms, day 1 begins 3,600,000 ms later, when the sum reaches kDayMs.
int WindowsLocalClock::dayAt(std::int64_t monotonicMs) const
{
    return static_cast<int>((startMs_ + monotonicMs) / kDayMs);
}

platform::LocalTime WindowsLocalClock::now() const
{
    if (followsSystem_)
        return systemTime();
    const std::int64_t ms = (startMs_ + monotonic_.nowMs()) % kDayMs;
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

}  // namespace orvenna::win32
