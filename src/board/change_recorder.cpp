#include "board/change_recorder.h"

#include <algorithm>
#include <utility>

namespace orvenna {

void ChangeRecorder::beginFrame()
{
    frames_.emplace_back();
}

std::vector<PropertyChange> ChangeRecorder::endFrame()
{
    std::vector<PropertyChange> changes = std::move(frames_.back());
    frames_.pop_back();
    std::erase_if(changes, [](const PropertyChange& c) { return c.before == c.after; });
    return changes;
}

void ChangeRecorder::record(PropertyKey key, PropertyValue before, PropertyValue after)
{
    auto& frame = frames_.back();
    auto known = std::find_if(frame.begin(), frame.end(),
                              [key](const PropertyChange& c) { return c.key == key; });
    if (known != frame.end())
        known->after = std::move(after);
    else
        frame.push_back({key, std::move(before), std::move(after)});
}

}  // namespace orvenna
