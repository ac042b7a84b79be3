#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/form.h"
#include "platform/monotonic_source.h"

namespace orvenna {

// What a front end does after every call into the form.
struct Settled {
    std::vector<ControlRef> changed;       // repaint these; each is named once
    std::optional<std::int64_t> wakeInMs;  // arm the one-shot wake-up this many real ms ahead; none: stop it
};

// Runs a form in real time, `rate` times faster, for a front end that has an event
// loop and one one-shot timer. It needs nothing of the platform but its monotonic
// counter. In use:
//
//     WallClockDriver driver(source, rate, [](std::string_view text) { /* to stderr */ });
//     platform::Platform platform{driver.clock(), /* the rest */};
//     Form form(platform);
//     show(driver.start(form, [&] { form.open(); }));            // the clock starts at 0
//     a click:          show(driver.handle(form, [&] { form.clickButton(button); }));
//     the wake-up:      show(driver.wake(form));
//
// where show() repaints the changed controls and arms or stops the wake-up timer.
// The same calls work from inside a modal dialog's event loop, so the timers go on
// while a handler waits there.
//
// The form runs on the driver's own monotonic clock. Between calls it stands still;
// a call first moves it through every timer expiry that is due, stopping at each
// one while the timer's handler runs, and then to the present. So an expiry that a
// wake-up's rounding to whole milliseconds or a slow turn has delayed still runs,
// at its own moment and in its place in the order: the handler runs are those of
// rate 1, however often the front end manages to wake.
//
// Expiries that are more than kHeldBackMs of real time overdue are given up: the
// clock jumps to the present and each overdue timer fires once, keeping its phase
// (see Board::takeDueTimer). When the wake-up itself came that late the program
// could not run at all (a stopped process, a clock far behind) and nothing is said;
// otherwise the machine was busy all along and cannot keep up with the rate, and
// `warn` is told so, once.
class WallClockDriver {
public:
    static constexpr std::int64_t kHeldBackMs = 2000;
    // The fastest rate a front end offers: the day's 24 hours in under two and a half minutes.
    static constexpr int kHighestRate = 600;

    WallClockDriver(const platform::MonotonicSource& source, int rate,
                    std::function<void(std::string_view)> warn);
    WallClockDriver(const WallClockDriver&) = delete;
    WallClockDriver& operator=(const WallClockDriver&) = delete;

    // The form's monotonic clock, in milliseconds of the sped-up time since start.
    platform::MonotonicClock& clock() { return clock_; }
    int rate() const { return rate_; }

    // Starts the clock at 0 and runs the first event (the opening) there; once,
    // before any other call.
    template <class Event>
    Settled start(Form& form, Event&& event);
    // Runs the timers due by now, then the event.
    template <class Event>
    Settled handle(Form& form, Event&& event);
    Settled wake(Form& form) { return handle(form, [] {}); }

private:
    class PacedClock final : public platform::MonotonicClock {
    public:
        std::int64_t nowMs() const override { return now_; }
        void moveTo(std::int64_t ms) { now_ = ms > now_ ? ms : now_; }

    private:
        std::int64_t now_ = 0;
    };

    std::int64_t presentMs() const;
    void catchUp(Form& form);
    Settled settle(Form& form);

    const platform::MonotonicSource& source_;
    int rate_;
    std::function<void(std::string_view)> warn_;
    std::int64_t originTicks_;
    PacedClock clock_;
    std::optional<std::int64_t> plannedWakeMs_;
    bool warned_ = false;
};

template <class Event>
Settled WallClockDriver::start(Form& form, Event&& event)
{
    originTicks_ = source_.ticks();
    std::forward<Event>(event)();
    return settle(form);
}

template <class Event>
Settled WallClockDriver::handle(Form& form, Event&& event)
{
    catchUp(form);
    std::forward<Event>(event)();
    return settle(form);
}

}  // namespace orvenna
