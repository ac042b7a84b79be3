#include "board/handler_run.h"

namespace orvenna {

std::vector<StateChange> stateChanges(const JourneyState& before, const JourneyState& after)
{
    std::vector<StateValue> old;
    old.reserve(48);
    forEachField(before, [&](std::string_view, StateValue v) { old.push_back(std::move(v)); });
    std::vector<StateChange> changes;
    std::size_t i = 0;
    forEachField(after, [&](std::string_view name, StateValue v) {
        if (!(old[i] == v))
            changes.push_back({name, std::move(old[i]), std::move(v)});
        ++i;
    });
    return changes;
}

}  // namespace orvenna
