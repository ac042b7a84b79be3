/*
 * Writes a time over the template "00:00:00", so 7:05:09 gives "07:05:09"; milliseconds are
 * dropped, and each number must have at most two digits.
 */
#include "platform/local_clock.h"


namespace orvenna::platform {

std::string timeText(const LocalTime& time)
{
    std::string text = "00:00:00";
    const auto twoDigits = [&text](std::size_t at, int n) {
        text[at] = static_cast<char>('0' + n / 10);
        text[at + 1] = static_cast<char>('0' + n % 10);
    };
    twoDigits(0, time.hour);
    twoDigits(3, time.minute);
    twoDigits(6, time.second);
    return text;
}

}  // namespace orvenna::platform
