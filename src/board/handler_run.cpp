#include "board/handler_run.h"

#include <algorithm>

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

}  // namespace orvenna
