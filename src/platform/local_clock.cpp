#include "platform/local_clock.h"

#include <cstdio>

namespace orvenna::platform {

std::string timeText(const LocalTime& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

}  // namespace orvenna::platform
