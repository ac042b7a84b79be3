#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/form.h"
#include "sim/virtual_platform.h"

namespace orvenna::sim {

// A time of day in milliseconds from midnight.
struct TimeOfDay {
    std::int64_t ms;
};

// "HH:MM:SS" or "HH:MM:SS.mmm"; nothing for a malformed time.
std::optional<TimeOfDay> parseTimeOfDay(std::string_view text);
// As parseTimeOfDay, for times written in tests; a malformed one throws.
TimeOfDay at(std::string_view text);

// Thrown out of a message box that would still be open at the end of the run.
struct RunTimeUp {};

// The program in virtual time: a window opened at a given local time, virtual
// clocks, a seeded random source and scripted dialogs. Time passes only in
// runFor and runUntil, as fast as the machine allows, with every timer firing
// when due.
class Simulation {
public:
    // The observer, if given, sees the opening of the window too.
    explicit Simulation(TimeOfDay start, std::uint32_t seed = 1, RunObserver* observer = nullptr,
                        language::Language language = language::Language::Japanese);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Form& form() { return *form_; }
    const Form& form() const { return *form_; }
    bool ended() const { return form_->ended(); }

    void runFor(std::int64_t ms);
    // No message box stays open past this monotonic moment: one that would is
    // left open, time stops there and the handler is left by endRunEarly.
    void endRunAt(std::int64_t monotonicMs) { runEndMs_ = monotonicMs; }
    // Runs to the next moment the local clock reads that time (now, if it does).
    void runUntil(TimeOfDay time);
    std::int64_t msUntil(TimeOfDay time) const;

    // Sets the computer's clock to a time of the same day; timers keep their pace.
    void setClock(TimeOfDay time) { local_.setTimeOfDay(time.ms); }
    void queueRandom(std::initializer_list<float> values);
    void queueColour(std::optional<Colour> answer) { colourDialog_.queue(answer); }
    void queueMessageWait(std::int64_t ms) { messageBox_.queueWait(ms); }

    // Keeps every handler run that changed something or called the platform.
    void recordRuns() { form_->setObserver(&recorder_); }
    const std::vector<HandlerRun>& runs() const { return recorder_.runs; }
    void setObserver(RunObserver* observer) { form_->setObserver(observer); }

    const VirtualLocalClock& localClock() const { return local_; }
    std::int64_t nowMs() const { return monotonic_.nowMs(); }

private:
    struct Recorder final : RunObserver {
        void handlerRan(const HandlerRun& run) override { runs.push_back(run); }
        std::vector<HandlerRun> runs;
    };

    // Moves virtual time to the target, firing every timer due on the way.
    void advanceTo(std::int64_t targetMs);
    void waitInMessageBox(std::int64_t ms);

    VirtualMonotonic monotonic_;
    VirtualLocalClock local_{monotonic_};
    ScriptedRandom random_;
    SilentSound sound_;
    ScriptedColourDialog colourDialog_;
    ScriptedMessageBox messageBox_;
    HeadlessShell shell_;
    platform::Platform platform_;
    std::unique_ptr<Form> form_;
    Recorder recorder_;
    std::int64_t runEndMs_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace orvenna::sim
