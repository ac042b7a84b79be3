#include "board/handler_run.h"

namespace orvenna {

std::vector<StateChange> stateChanges(const JourneyState& before, const JourneyState& after)
{
    std::vector<StateChange> changes;
    forEachFieldPair(before, after, [&](std::string_view name, const auto& a, const auto& b) {
        if (!(a == b)) {
            // Room for the few a handler changes at once (the scroller: five).
            if (changes.empty())
                changes.reserve(8);
            changes.push_back({name, StateValue(a), StateValue(b)});
        }
    });
    return changes;
}

}  // namespace orvenna
