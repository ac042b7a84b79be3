#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/handler_run.h"
#include "journey/trains.h"

namespace orvenna::companion {

// A text the status board showed, and the local time it came up.
struct Narration {
    platform::LocalTime shown;
    std::string text;
};

// Watches the handler runs for the train choices and the status board: keeps
// the train chosen last and every text the board showed from that choice on.
class NarrationLog final : public RunObserver {
public:
    void handlerRan(const HandlerRun& run) override;
    // Another observer that sees every run after the log, such as a trace.
    void passOnTo(RunObserver* next) { next_ = next; }

    std::optional<journey::TrainId> chosen() const { return chosen_; }
    // How many choices it has seen; each starts the log afresh.
    int choices() const { return choices_; }
    // Oldest first.
    const std::vector<Narration>& narrations() const { return narrations_; }

private:
    RunObserver* next_ = nullptr;
    std::optional<journey::TrainId> chosen_;
    int choices_ = 0;
    std::vector<Narration> narrations_;
};

}  // namespace orvenna::companion
