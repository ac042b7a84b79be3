#include "companion/narration_log.h"

#include "board/catalogue.h"

namespace orvenna::companion {

namespace {
constexpr PropertyKey kStatusBoard{{ControlKind::Label, static_cast<std::uint8_t>(index(LabelId::Label6))},
                                   Property::Caption};

std::optional<journey::TrainId> trainChosenBy(const std::string& handler)
{
    for (const journey::Train& t : journey::trains())
        if (handler == std::string(design(t.command).name) + "_Click")
            return t.id;
    return std::nullopt;
}
}  // namespace

void NarrationLog::handlerRan(const HandlerRun& run)
{
    if (next_ != nullptr)
        next_->handlerRan(run);
    if (const auto train = trainChosenBy(run.handler)) {
        chosen_ = train;
        ++choices_;
        narrations_.clear();
    }
    if (!chosen_)
        return;
    for (const PropertyChange& change : run.set)
        if (change.key == kStatusBoard)
            narrations_.push_back({run.beganLocal, std::get<std::string>(change.after)});
}

}  // namespace orvenna::companion
