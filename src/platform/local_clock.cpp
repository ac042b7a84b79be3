#include "platform/local_clock.h"


namespace orvenna::platform {

std::string timeText(const LocalTime& time)
{
    const auto twoDigits = [](int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
    return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

}  // namespace orvenna::platform
