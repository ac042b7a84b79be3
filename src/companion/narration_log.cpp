/*
 * Listens to handler runs and files the status board's texts under the ride they belong to. A
 * recorded run is either handed to the base class or, when nobody else needs it, reduced here to
 * its property changes. A train's click begins a ride, and so does the first board text on another
 * day; before any choice nothing is logged.
 */
#include "companion/narration_log.h"

#include <string_view>

#include "board/catalogue.h"
#include "board/change_recorder.h"
#include "board/control_roles.h"

namespace orvenna::companion {

namespace {
constexpr PropertyKey kStatusBoard{{ControlKind::Label, static_cast<std::uint8_t>(index(roles::statusBoard))},
                                   Property::Caption};

// Runs on every handler run, so it compares in place instead of building names.
std::optional<journey::TrainId> trainChosenBy(std::string_view handler)
{
    constexpr std::string_view kClick = "_Click";
    if (!handler.ends_with(kClick))
        return std::nullopt;
    handler.remove_suffix(kClick.size());
    for (const journey::Train& t : journey::trains())
        if (handler == design(t.command).name)
            return t.id;
    return std::nullopt;
}
}  // namespace

NarrationLog::NarrationLog(std::function<int(std::int64_t)> dayOf, std::chrono::year_month_day firstDay)
    : dayOf_(std::move(dayOf)), firstDay_(firstDay)
{
}

void NarrationLog::handlerRecorded(const RecordedRun& recorded)
{
    // A train's click must not take the short way below, which drops a run without property
    // changes and would lose the choice.
    if (next_ != nullptr || trainChosenBy(recorded.handler)) {
        RunObserver::handlerRecorded(recorded);
        return;
    }
    ChangeRecorder::changesOf(recorded.writes, written_.set);
    if (written_.set.empty())
        return;
    // Besides the changes, only these fields are filled on the short way, so handlerRan must not
    // come to depend on others.
    written_.handler = recorded.handler;
    written_.beganMs = recorded.beganMs;
    written_.beganLocal = recorded.beganLocal;
    handlerRan(written_);
}

void NarrationLog::beginRide(int day)
{
    rideDay_ = day;
    ++ridesBegun_;
    if (rides_.size() == kRidesKept)
        rides_.pop_front();
    // Needs a chosen train: handlerRan sets it before it calls this.
    rides_.push_back({std::chrono::year_month_day(firstDay_ + std::chrono::days(day)), *chosen_, {}});
}

void NarrationLog::handlerRan(const HandlerRun& run)
{
    if (next_ != nullptr)
        next_->handlerRan(run);
    // Handled before the changes, so that a board text written by the same click goes to the new
    // ride.
    if (const auto train = trainChosenBy(run.handler)) {
        chosen_ = train;
        beginRide(dayOf_(run.beganMs));
    }
    if (!chosen_)
        return;
    for (const PropertyChange& change : run.set) {
        if (change.key != kStatusBoard)
            continue;
        // The day is compared when a text comes up, not at midnight itself, so a day without board
        // texts gets no ride of its own.
        if (const int day = dayOf_(run.beganMs); day != rideDay_)
            beginRide(day);
        rides_.back().narrations.push_back({run.beganLocal, std::get<std::string>(change.after)});
    }
}

}  // namespace orvenna::companion
