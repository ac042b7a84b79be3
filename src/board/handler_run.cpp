/*
 * Turns the bytes recorded during a handler's run into the differences an observer is told about.
 * By default handlerRecorded has describe build them, property writes through ChangeRecorder and
 * state through stateChangesOf, and passes the result to handlerRan. State snapshots come in
 * before and after pairs, which AddChange folds into one entry per field.
 */
#include "board/handler_run.h"

#include <algorithm>
#include <cstring>

#include "board/change_recorder.h"

namespace orvenna {

std::vector<StateChange> stateChanges(const JourneyState& before, const JourneyState& after)
{
    std::vector<StateChange> changes;
    addStateChanges(changes, before, after);
    return changes;
}

namespace {
// Adds a field's change to the changes from `earlier` on, in which it appears once.
struct AddChange {
    std::vector<StateChange>& into;
    std::size_t earlier;

    template <class T>
    void operator()(std::string_view name, const T& a, const T& b)
    {
        // One comparison visits a field at most once, so entries added since earlier need no
        // search. The iterator is taken afresh on each call because emplace_back may reallocate.
        const auto end = into.begin() + static_cast<std::ptrdiff_t>(earlier);
        const auto known = std::find_if(into.begin(), end, [name](const StateChange& c) { return c.field == name; });
        if (known != end)
            known->value = b;
        else  // made in place: a temporary change would be moved and destroyed
            into.emplace_back(name, a, b);
    }
};

// One state as putState keeps it, after its length; moves `in` past it.
std::span<const char> takeState(ByteReader& in)
{
    // The stored length does not count its own four bytes; they stay in the span, and
    // forEachChangedField skips them.
    const std::size_t length = sizeof(std::uint32_t) + valueAt<std::uint32_t>(in.at);
    const std::span<const char> state(in.at, length);
    in.at += length;
    return state;
}
}  // namespace

void addStateChanges(std::vector<StateChange>& into, const JourneyState& before, const JourneyState& after)
{
    forEachChangedField(before, after, AddChange{into, into.size()});
}

void stateChangesOf(std::span<const char> states, std::vector<StateChange>& changes)
{
    changes.clear();
    for (ByteReader in{states.data()}; in.at != states.data() + states.size();) {
        const std::span<const char> before = takeState(in);
        const std::span<const char> after = takeState(in);
        // Identical snapshots are passed over without reading their fields. Texts of different
        // length make the sizes differ, hence the size test before memcmp.
        if (before.size() != after.size() || std::memcmp(before.data(), after.data(), before.size()) != 0)
            forEachChangedField(before, after, AddChange{changes, changes.size()});
    }
    // A field that went from 0 to 1 in one stretch and back to 0 in the next now has before 0 and
    // value 0, so it drops out.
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
