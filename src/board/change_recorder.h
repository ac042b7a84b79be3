#pragma once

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
        std::vector<PropertyChange>& frame = frames_[depth_ - 1];
        for (PropertyChange& c : frame)
            if (sameKey(c.key, key)) {
                std::get<T>(c.after) = after;
                return;
            }
        frame.emplace_back(key, before, after);
    }

private:
    // The key's ==, testing first what tells most keys of a frame apart.
    static bool sameKey(PropertyKey a, PropertyKey b)
    {
        return a.control.index == b.control.index && a.property == b.property && a.control.kind == b.control.kind;
    }

    // The open frames are the first depth_; the others keep their storage for
    // the frames to come, so that recording a run seldom allocates.
    std::vector<std::vector<PropertyChange>> frames_;
    std::size_t depth_ = 0;
};

}  // namespace orvenna
