#include "board/change_recorder.h"

#include <algorithm>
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
    std::vector<PropertyChange>& frame = frames_[--depth_];
    const auto changed = [](const PropertyChange& c) { return !(c.before == c.after); };
    std::vector<PropertyChange> changes;
    changes.reserve(static_cast<std::size_t>(std::count_if(frame.begin(), frame.end(), changed)));
    for (PropertyChange& c : frame)
        if (changed(c))
            changes.push_back(std::move(c));
    return changes;
}

void ChangeRecorder::record(PropertyKey key, PropertyValue before, PropertyValue after)
{
    auto& frame = frames_[depth_ - 1];
    auto known = std::find_if(frame.begin(), frame.end(),
                              [key](const PropertyChange& c) { return c.key == key; });
    if (known != frame.end())
        known->after = std::move(after);
    else
        frame.push_back({key, std::move(before), std::move(after)});
}

}  // namespace orvenna
