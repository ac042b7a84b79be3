#pragma once

#include <string>

namespace orvenna::platform {

struct LocalTime {
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
    int millisecond = 0;
};

// "hh:mm:ss" on the 24-hour clock, two digits each.
std::string timeText(const LocalTime& time);

// The computer's local wall clock; it may be set forwards or backwards at any time.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime now() const = 0;
};

}  // namespace orvenna::platform
