#pragma once

#include <algorithm>
#include <vector>

#include "board/property.h"

namespace orvenna {

// Collects the property changes of the handlers that are running. Handlers can
// nest (a modal dialog lets timers run inside a menu command), so frames form a
// stack and every change belongs to the innermost frame only: each handler reports
// what it wrote itself, compared with the value before its own first write.
class ChangeRecorder {
public:
    bool active() const { return depth_ > 0; }
    void beginFrame();
    // Closes the innermost frame and returns the properties whose final value
    // differs from the one before the frame first wrote them, in order of first write.
    std::vector<PropertyChange> endFrame();
    // The same into `changes`, whose storage is reused.
    void endFrame(std::vector<PropertyChange>& changes);

    template <class T>
    void record(PropertyKey key, const T& before, const T& after)
    {
        auto& frame = frames_[depth_ - 1];
        auto known = std::find_if(frame.begin(), frame.end(), [key](const PropertyChange& c) { return c.key == key; });
        if (known != frame.end())
            known->after = after;
        else
            add(frame, key, before, after);
    }

private:
    // Made in place: a temporary change would be moved and destroyed with its values.
    template <class T>
    static void add(std::vector<PropertyChange>& frame, PropertyKey key, const T& before, const T& after)
    {
        PropertyChange& c = frame.emplace_back();
        c.key = key;
        c.before.template emplace<T>(before);
        c.after.template emplace<T>(after);
    }

    // The open frames are the first depth_; the others keep their storage for
    // the frames to come, so that recording a run seldom allocates.
    std::vector<std::vector<PropertyChange>> frames_;
    std::size_t depth_ = 0;
};

}  // namespace orvenna
