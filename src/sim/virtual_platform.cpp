/*
 * Derives the local clock from virtual time and answers dialogs and random draws from queues,
 * oldest entry first, with a fallback once a queue is empty. Setting the clock changes only an
 * offset, so monotonic time is untouched.
 */
#include "sim/virtual_platform.h"

namespace orvenna::sim {

std::int64_t VirtualLocalClock::msOfDay() const
{
    const std::int64_t local = localMs();
    return local - floorDiv(local, kDayMs) * kDayMs;
}

platform::LocalTime VirtualLocalClock::now() const
{
    const std::int64_t local = localMs();
    // Timers tick several times a second: within the second of the last
    // reading only the milliseconds move.
    if (local > readAtLocalMs_ && local < readAtLocalMs_ + (1000 - reading_.millisecond)) {
        // After a reading at .250, up to 749 ms more stay in the same second. The initial lowest
        // int64 sends the first call to the full computation.
        reading_.millisecond += static_cast<int>(local - readAtLocalMs_);
        readAtLocalMs_ = local;
    } else if (local != readAtLocalMs_) {
        readAtLocalMs_ = local;
        // Less than a day: 32-bit arithmetic is enough, and cheaper.
        const auto ms = static_cast<std::uint32_t>(msOfDay());
        reading_ = {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                    static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    }
    return reading_;
}

void VirtualLocalClock::setTimeOfDay(std::int64_t msOfDay)
{
    // day() still uses the old offset here, so it must be read before the offset is replaced.
    const std::int64_t target = static_cast<std::int64_t>(day()) * kDayMs + msOfDay;
    offset_ = target - monotonic_.nowMs();
}

float ScriptedRandom::next()
{
    if (queued_.empty())
        return generator_.next();
    const float value = queued_.front();
    queued_.pop_front();
    return value;
}

std::optional<Colour> ScriptedColourDialog::choose(const std::array<Colour, 16>&)
{
    if (answers_.empty())
        return std::nullopt;
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedMessageBox::show(std::string_view)
{
    std::int64_t wait = 0;
    if (!waits_.empty()) {
        wait = waits_.front();
        waits_.pop_front();
    }
    // The wait is already off the queue, so a box opened by a timer meanwhile takes the next one.
    waitWhileOpen_(wait);
}

}  // namespace orvenna::sim
