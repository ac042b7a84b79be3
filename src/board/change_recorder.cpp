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

namespace {
// As the values' ==, without visiting: most changes are numbers.
bool unchanged(const PropertyChange& c)
{
    if (const auto* number = std::get_if<float>(&c.before))
        return *number == std::get<float>(c.after);
    if (const auto* flag = std::get_if<bool>(&c.before))
        return *flag == std::get<bool>(c.after);
    return c.before == c.after;
}
}  // namespace

void ChangeRecorder::endFrame(std::vector<PropertyChange>& changes)
{
    std::vector<PropertyChange>& frame = frames_[--depth_];
    std::erase_if(frame, unchanged);
    // The frame takes the storage given, to be cleared when it opens again.
    std::swap(frame, changes);
}

}  // namespace orvenna
