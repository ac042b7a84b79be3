#include "board/change_recorder.h"

#include <utility>

namespace orvenna {

void ChangeRecorder::beginFrame()
{
    if (depth_ == frames_.size())
        frames_.emplace_back();
    frames_[depth_++].clear();
}

std::vector<PropertyChange> ChangeRecorder::endFrame()
{
    std::vector<PropertyChange> changes;
    endFrame(changes);
    return changes;
}

void ChangeRecorder::endFrame(std::vector<PropertyChange>& changes)
{
    std::vector<PropertyChange>& frame = frames_[--depth_];
    std::erase_if(frame, [](const PropertyChange& c) { return c.before == c.after; });
    // The frame takes the storage given, to be cleared when it opens again.
    std::swap(frame, changes);
}

}  // namespace orvenna
