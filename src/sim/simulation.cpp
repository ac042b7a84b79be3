/*
 * Runs a form on virtual clocks: advanceTo is the one place where monotonic time moves, from one
 * due timer to the next and then to the target. The public run calls lead into it, and so does a
 * message box that waits, which means it can be entered again from within a handler. The local
 * clock is only shifted against the monotonic one, so setting it leaves the timers alone.
 */
#include "sim/simulation.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "all_handlers.h"
#include "platform/raise_error.h"
#include "sim/stopping.h"

namespace orvenna::sim {

namespace {
// The whole text must be used up, so "1x" fails; from_chars does accept "-5", hence the caller's
// tests for negative values.
bool readNumber(std::string_view text, int& value)
{
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<TimeOfDay> parseTimeOfDay(std::string_view text)
{
    int hour = 0, minute = 0, second = 0, milli = 0;
    if (text.size() != 8 && text.size() != 12)
        return std::nullopt;
    if (text[2] != ':' || text[5] != ':' || (text.size() == 12 && text[8] != '.'))
        return std::nullopt;
    if (!readNumber(text.substr(0, 2), hour) || !readNumber(text.substr(3, 2), minute) ||
        !readNumber(text.substr(6, 2), second) ||
        (text.size() == 12 && !readNumber(text.substr(9, 3), milli)))
        return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0 || milli < 0)
        return std::nullopt;
    // "07:10:00.250" gives 430 minutes, 25800 seconds and so 25800250 ms.
    return TimeOfDay{((hour * 60LL + minute) * 60 + second) * 1000 + milli};
}

TimeOfDay at(std::string_view text)
{
    if (auto time = parseTimeOfDay(text))
        return *time;
    raiseError(std::invalid_argument("not a time of day: " + std::string(text)));
}

Simulation::Simulation(TimeOfDay start, std::uint32_t seed, RunObserver* observer, language::Language language)
    : random_(seed),
      messageBox_([this](std::int64_t ms) { waitInMessageBox(ms); }),
      platform_{monotonic_, local_, random_, sound_, colourDialog_, messageBox_, shell_}
{
    // The clock and the observer are in place before open, so that handlers run by the opening see
    // the start time and are observed.
    local_.setTimeOfDay(start.ms);
    form_ = std::make_unique<Form>(platform_, allHandlers(), language);
    form_->setObserver(observer);
    form_->open();
}

void Simulation::runFor(std::int64_t ms)
{
    advanceTo(monotonic_.nowMs() + ms);
}

std::int64_t Simulation::msUntil(TimeOfDay time) const
{
    // From 23:00 to 01:00 the difference is -79200000 ms, and a day added makes it 7200000, two
    // hours.
    std::int64_t delta = time.ms - local_.msOfDay();
    if (delta < 0)
        delta += kDayMs;
    return delta;
}

void Simulation::runUntil(TimeOfDay time)
{
    runFor(msUntil(time));
}

void Simulation::queueRandom(std::initializer_list<float> values)
{
    for (float v : values)
        random_.queue(v);
}

void Simulation::waitInMessageBox(std::int64_t ms)
{
    // Compared by subtraction, because nowMs() + ms could overflow for a long wait.
    if (ms > runEndMs_ - monotonic_.nowMs()) {
        advanceTo(runEndMs_);
        endRunEarly();
    }
    advanceTo(monotonic_.nowMs() + ms);
}

void Simulation::advanceTo(std::int64_t targetMs)
{
    while (!form_->ended()) {
        auto due = form_->nextTimerDue();
        if (!due || *due > targetMs)
            break;
        // A nested wait may have moved the clock past this timer's due time; the clock must not go
        // back.
        if (*due > monotonic_.nowMs())
            monotonic_.set(*due);
        form_->runDueTimers();
    }
    if (targetMs > monotonic_.nowMs())
        monotonic_.set(targetMs);
}

}  // namespace orvenna::sim
