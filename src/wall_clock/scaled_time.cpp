/*
 * Converts counter ticks to sped-up milliseconds, and those to real ones, in integers.
 */
#include "wall_clock/scaled_time.h"

#include "platform/hot_path.h"

namespace orvenna {

ORVENNA_HOT_PATH std::int64_t scaledMs(std::int64_t ticks, std::int64_t ticksPerSecond, int rate)
{
    const std::int64_t msPerSecond = 1000LL * rate;
    // 25 ticks at 10 a second, rate 60: 120000 + 30000 = 150000.
    return ticks / ticksPerSecond * msPerSecond + ticks % ticksPerSecond * msPerSecond / ticksPerSecond;
}

ORVENNA_HOT_PATH std::int64_t realDelayMs(std::int64_t aheadMs, int rate)
{
    if (aheadMs <= 0)
        return 0;
    return aheadMs / rate + (aheadMs % rate != 0);
}

}  // namespace orvenna
