#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace orvenna::sim {

inline constexpr std::int64_t kDayMs = 86'400'000;

// a / b rounded towards minus infinity.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Virtual time: the monotonic clock only moves when the simulation says so.
class VirtualMonotonic final : public platform::MonotonicClock {
public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

// The local clock: the monotonic time plus an offset that setting the clock changes.
// Local milliseconds count from midnight of the first simulated day.
class VirtualLocalClock final : public platform::LocalClock {
public:
    explicit VirtualLocalClock(const VirtualMonotonic& monotonic) : monotonic_(monotonic) {}
    platform::LocalTime now() const override;
    std::int64_t localMs() const { return monotonic_.nowMs() + offset_; }
    // Day counted from the start, 0 for the first, now and at a monotonic moment.
    int day() const { return dayAt(monotonic_.nowMs()); }
    int dayAt(std::int64_t monotonicMs) const
    {
        return static_cast<int>(floorDiv(monotonicMs + offset_, kDayMs));
    }
    // Milliseconds since the last midnight.
    std::int64_t msOfDay() const;
    // Sets the time of day, keeping the day.
    void setTimeOfDay(std::int64_t msOfDay);

private:
    const VirtualMonotonic& monotonic_;
    std::int64_t offset_ = 0;
    // The last reading: timers that expire together read the clock at one moment.
    mutable std::int64_t readAtLocalMs_ = std::numeric_limits<std::int64_t>::min();
    mutable platform::LocalTime reading_;
};

// Draws come from a queue of given numbers first, then from a seeded generator.
class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed) : generator_(seed) {}
    float next() override;
    void queue(float value) { queued_.push_back(value); }

private:
    platform::SeededRandom generator_;
    std::deque<float> queued_;
};

class SilentSound final : public platform::SoundPlayer {
public:
    void playAsync(std::string_view) override {}
};

// Answers the colour dialog from a queue; nothing queued means cancel.
class ScriptedColourDialog final : public platform::ColourDialog {
public:
    std::optional<Colour> choose(const std::array<Colour, 16>&) override;
    void queue(std::optional<Colour> answer) { answers_.push_back(answer); }

private:
    std::deque<std::optional<Colour>> answers_;
};

// Keeps a message box open for a queued time while the timers go on; nothing
// queued means it is closed at once.
class ScriptedMessageBox final : public platform::MessageBox {
public:
    explicit ScriptedMessageBox(std::function<void(std::int64_t)> waitWhileOpen)
        : waitWhileOpen_(std::move(waitWhileOpen)) {}
    void show(std::string_view) override;
    void queueWait(std::int64_t ms) { waits_.push_back(ms); }

private:
    std::function<void(std::int64_t)> waitWhileOpen_;
    std::deque<std::int64_t> waits_;
};

class HeadlessShell final : public platform::Shell {
public:
    void popUpMenu(MenuId) override {}
    void endProgram() override { ended_ = true; }
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace orvenna::sim
