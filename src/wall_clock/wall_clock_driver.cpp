/*
 * Keeps a form's clock in step with the real counter. Before an event catchUp() moves the clock
 * through the due expiries; after it settle() collects the changed controls and plans the next
 * wake-up, against which the next catchUp() measures its own lateness.
 */
#include "wall_clock/wall_clock_driver.h"

#include <string>

#include "platform/hot_path.h"
#include "wall_clock/scaled_time.h"

namespace orvenna {

WallClockDriver::WallClockDriver(const platform::MonotonicSource& source, int rate,
                                 std::function<void(std::string_view)> warn)
    : source_(source), rate_(rate), warn_(std::move(warn)), originTicks_(source.ticks())
{
}

ORVENNA_HOT_PATH std::int64_t WallClockDriver::presentMs() const
{
    return scaledMs(source_.ticks() - originTicks_, source_.ticksPerSecond(), rate_);
}

ORVENNA_HOT_PATH void WallClockDriver::catchUp(Form& form)
{
    const std::int64_t now = presentMs();
    // Sped-up time, like `now`: at rate 60 the 2000 real ms become 120000.
    const std::int64_t heldBack = kHeldBackMs * rate_;
    std::optional<std::int64_t> due = form.nextTimerDue();
    if (due && now - *due > heldBack) {
        const bool couldNotRun = plannedWakeMs_ && now - *plannedWakeMs_ > heldBack;
        if (!couldNotRun && !warned_) {
            warned_ = true;
            warn_("the machine cannot keep up with rate " + std::to_string(rate_) +
                  ": timer expiries more than " + std::to_string(kHeldBackMs / 1000) +
                  " s late are skipped");
        }
        clock_.moveTo(now);
        form.runDueTimers();
        return;
    }
    while (due && *due <= now) {
        clock_.moveTo(*due);
        form.runDueTimers();
        // Asked afresh each round, since the timers just run may have a new expiry that is due as
        // well.
        due = form.nextTimerDue();
    }
    clock_.moveTo(now);
}

ORVENNA_HOT_PATH Settled WallClockDriver::settle(Form& form)
{
    Settled settled{form.board().takeDirty(), std::nullopt};
    if (const std::optional<std::int64_t> due = form.nextTimerDue()) {
        const std::int64_t now = presentMs();
        settled.wakeInMs = realDelayMs(*due - now, rate_);
        // With 1001 ms ahead at rate 60 the wait is 17 real ms, so the plan is now + 1020.
        plannedWakeMs_ = now + *settled.wakeInMs * rate_;
    } else {
        plannedWakeMs_.reset();
    }
    return settled;
}

}  // namespace orvenna
