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
    void record(PropertyKey key, PropertyValue before, PropertyValue after);

private:
    // The open frames are the first depth_; the others keep their storage for
    // the frames to come, so that recording a run seldom allocates.
    std::vector<std::vector<PropertyChange>> frames_;
    std::size_t depth_ = 0;
};

}  // namespace orvenna
