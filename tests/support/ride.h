#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/simulation.h"
#include "train_ride.h"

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
    // The train of a table, chosen as its table says after the window opens at `opened`.
    Ride(const TrainRide& train, std::string_view opened) : Ride(train.menu, opened, train.chooseAfterMs) {}

    // Runs to the next moment the clock reads "HH:MM:SS" or "HH:MM:SS.mmm".
    void runUntil(std::string_view time) { sim.runUntil(sim::at(time)); }
    // Runs to a moment of the minute "HH:MM", half a minute into it unless told.
    void runTo(std::string_view hhmm, std::string_view second = ":30")
    {
        runUntil(std::string(hhmm) + std::string(second));
    }
    // Half a second before the minute "HH:MM" begins.
    void runToJustBefore(std::string_view hhmm) { sim.runUntil({sim::at(std::string(hhmm) + ":00").ms - 500}); }
    // Runs to that moment of the minute and queues the number that the next draw takes.
    void drawAt(std::string_view hhmm, float r, std::string_view second = ":00")
    {
        runTo(hhmm, second);
        sim.queueRandom({r});
    }

    const Board& board() const { return sim.form().board(); }
    const LabelState& label(LabelId id) const { return board().label(id); }
    const std::string& status() const { return label(LabelId::Label6).caption; }
    bool enabled(TimerId id) const { return board().enabled(id); }
    const JourneyState& state() const { return sim.form().state(); }

    sim::Simulation sim;
};

}  // namespace orvenna::support
