#include "board/handler_run.h"

#include <algorithm>

#include "board/change_recorder.h"

namespace orvenna {

std::vector<StateChange> stateChanges(const JourneyState& before, const JourneyState& after)
{
    std::vector<StateChange> changes;
    addStateChanges(changes, before, after);
    return changes;
}

void addStateChanges(std::vector<StateChange>& into, const JourneyState& before, const JourneyState& after)
{
    const std::size_t earlier = into.size();
    forEachChangedField(before, after, [&](std::string_view name, const auto& a, const auto& b) {
        const auto end = into.begin() + static_cast<std::ptrdiff_t>(earlier);
        const auto known = std::find_if(into.begin(), end, [name](const StateChange& c) { return c.field == name; });
        if (known != end)
            known->value = b;
        else  // made in place: a temporary change would be moved and destroyed
            into.emplace_back(name, a, b);
    });
}

void stateChangesOf(std::span<const char> states, std::vector<StateChange>& changes)
{
    changes.clear();
    JourneyState before;
    JourneyState after;
    for (ByteReader in{states.data()}; in.at != states.data() + states.size();) {
        takeState(in, before);
        takeState(in, after);
        addStateChanges(changes, before, after);
    }
    std::erase_if(changes, [](const StateChange& c) { return c.before == c.value; });
}

bool describe(const RecordedRun& recorded, HandlerRun& run)
{
    run.handler = recorded.handler;
    run.beganMs = recorded.beganMs;
    run.beganLocal = recorded.beganLocal;
    ChangeRecorder::changesOf(recorded.writes, run.set);
    stateChangesOf(recorded.states, run.state);
    run.fx.assign(recorded.fx.begin(), recorded.fx.end());
    return !run.set.empty() || !run.state.empty() || !run.fx.empty();
}

void RunObserver::handlerRecorded(const RecordedRun& recorded)
{
    HandlerRun run;
    if (describe(recorded, run))
        handlerRan(run);
}

}  // namespace orvenna
