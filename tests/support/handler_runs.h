#pragma once

// Reading what handler runs did: the last run of a handler, the names of the
// properties a run wrote, and the departure chimes.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/handler_run.h"
#include "board/property.h"

namespace orvenna::support {

// The last of the runs by that handler; none if it did not run.
inline const HandlerRun* lastRun(const std::vector<HandlerRun>& runs, std::string_view handler)
{
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (run->handler == handler)
            return &*run;
    return nullptr;
}

// "Label20.ForeColor" and so on.
inline std::string keyName(const PropertyKey& key)
{
    return std::string(controlName(key.control)) + "." + std::string(propertyName(key.property));
}

// The minute of the day of every departure chime, or only of those that one
// handler sounded.
class ChimeLog final : public RunObserver {
public:
    explicit ChimeLog(std::string onlyHandler = {}) : onlyHandler_(std::move(onlyHandler)) {}

    void handlerRan(const HandlerRun& run) override
    {
        if (!onlyHandler_.empty() && run.handler != onlyHandler_)
            return;
        for (const Effect& fx : run.fx)
            if (fx.kind == Effect::Kind::Sound && fx.text == "start.wav")
                minutes.push_back(run.beganLocal.hour * 60 + run.beganLocal.minute);
    }

    std::vector<int> minutes;

private:
    std::string onlyHandler_;
};

}  // namespace orvenna::support
