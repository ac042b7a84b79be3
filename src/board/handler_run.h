#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/journey_state.h"
#include "board/property.h"
#include "platform/local_clock.h"

namespace orvenna {

// A call the behaviour made to the platform, as seen from outside.
struct Effect {
    enum class Kind : std::uint8_t { Sound, MessageBox, ColourAnswer, Quit };
    Kind kind;
    std::string text;            // the sound's file name or the message
    std::optional<Colour> colour;  // the colour dialog's answer; none for cancel
};

struct StateChange {
    StateChange() = default;
    template <class T>
    StateChange(std::string_view name, const T& from, const T& to)
        : field(name), before(std::in_place_type<T>, from), value(std::in_place_type<T>, to)
    {
    }

    std::string_view field;
    StateValue before;
    StateValue value;
};

// What one run of a handler did: the properties and state fields whose value
// after the run differs from before it, and the platform calls in order.
struct HandlerRun {
    std::string_view handler;  // the handler's own name, valid to the end of the program
    std::int64_t beganMs;          // on the monotonic clock
    platform::LocalTime beganLocal;
    std::vector<PropertyChange> set;
    std::vector<StateChange> state;
    std::vector<Effect> fx;
};

// A run as it was recorded, before anything in it was compared: the property
// writes as the ChangeRecorder keeps them, and the state as the run first wrote
// it and as it left it, once for each stretch between the dialogs it waited in.
// The bytes are valid while the observer is called.
struct RecordedRun {
    std::string_view handler;  // the handler's own name, valid to the end of the program
    std::int64_t beganMs;
    platform::LocalTime beganLocal;
    std::span<const char> writes;
    std::span<const char> states;  // putState's bytes, before and after, in pairs
    std::span<const Effect> fx;
};

// The state fields whose value after a recorded run differs from before it,
// from its states; into `changes`, whose storage is reused.
void stateChangesOf(std::span<const char> states, std::vector<StateChange>& changes);
// Describes a recorded run as a HandlerRun, whose storage is reused; false if
// it changed nothing and called nothing.
bool describe(const RecordedRun& recorded, HandlerRun& run);

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Called when a handler ends, for runs that changed something or called the
    // platform. A handler that waited in a modal dialog ends after the handlers
    // that ran while the dialog was open.
    virtual void handlerRan(const HandlerRun& run) = 0;
    // Called when a handler ends, for runs that wrote something or called the
    // platform. This one describes the run and calls handlerRan if it changed
    // something or called the platform; an observer that can compare the
    // values later takes the run as it is.
    virtual void handlerRecorded(const RecordedRun& recorded);
};

std::vector<StateChange> stateChanges(const JourneyState& before, const JourneyState& after);
// Adds those changes to the ones in `into`, in which a field appears once: a
// field already there keeps its value from before and takes the new one.
void addStateChanges(std::vector<StateChange>& into, const JourneyState& before, const JourneyState& after);

}  // namespace orvenna
