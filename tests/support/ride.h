#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/simulation.h"

namespace orvenna::support {

// A train chosen in a window over virtual time, with the parts of the board a
// rider watches.
struct Ride {
    // Opens the window at `opened` and chooses the train `chooseAfterMs` later;
    // the delay decides where in each second the journey ticks fall.
    Ride(MenuId train, std::string_view opened, std::int64_t chooseAfterMs = 0) : sim(sim::at(opened))
    {
        sim.runFor(chooseAfterMs);
        sim.form().chooseMenu(train);
    }

    // Runs to the next moment the clock reads "HH:MM:SS" or "HH:MM:SS.mmm".
    void runUntil(std::string_view time) { sim.runUntil(sim::at(time)); }
    // Runs to a moment of the minute "HH:MM", half a minute into it unless told.
    void runTo(std::string_view hhmm, std::string_view second = ":30")
    {
        runUntil(std::string(hhmm) + std::string(second));
    }

    const Board& board() const { return sim.form().board(); }
    const LabelState& label(LabelId id) const { return board().label(id); }
    const std::string& status() const { return label(LabelId::Label6).caption; }
    bool enabled(TimerId id) const { return board().enabled(id); }
    const JourneyState& state() const { return sim.form().state(); }

    sim::Simulation sim;
};

}  // namespace orvenna::support
