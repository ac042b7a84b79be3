#pragma once

#include <cstdint>

namespace orvenna {

// The milliseconds that `ticks` (0 or more) at `ticksPerSecond` last when time runs `rate`
// times faster, rounded down. Whole seconds and the rest are scaled apart, so the
// result stays exact for any count a 64-bit counter can hold (up to a rate of
// several thousand and a trillion ticks a second).
std::int64_t scaledMs(std::int64_t ticks, std::int64_t ticksPerSecond, int rate);

// The real milliseconds until `aheadMs` of time running `rate` times faster have
// passed, rounded up so that a wake-up never comes early; 0 when none are ahead.
std::int64_t realDelayMs(std::int64_t aheadMs, int rate);

}  // namespace orvenna
