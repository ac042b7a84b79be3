#include "journey/journey_tick.h"

#include <array>
#include <atomic>
#include <tuple>
#include <type_traits>

#include "board/control_roles.h"
#include "board/form.h"
#include "journey/clock_reading.h"
#include "journey/cue_player.h"
#include "journey/scripts/scripts.h"
#include "journey/speed_model.h"

namespace orvenna::journey {

namespace {
using namespace roles;

constexpr double kTwipsPerScheduleMinute = 43.933;
constexpr double kShinOsakaEnd = 450;

void hideSpeedNoteOnceMoving(Form& form)
{
    if (form.state().accelerating == 1)
        form.board().setVisible(speedNote, false);
}

// The difference is taken in 16 bits, scaled in double precision and stored as a float.
void placeMarker(Form& form, const Train& train)
{
    const std::int16_t markerPos = form.state().markerPos;
    const auto distance = static_cast<std::int16_t>(
        train.order == TickOrder::Eastbound ? markerPos - train.markerK : train.markerK - markerPos);
    form.board().setLeft(trainMarker, static_cast<float>(distance * kTwipsPerScheduleMinute + kShinOsakaEnd));
}

void setTitle(Form& form, const Train& train)
{
    form.board().setFormCaption(train.title);
}

// The express marker's timer runs while the evening train is on its way.
void switchExpressTimer(Form& form)
{
    const std::int16_t minute = form.state().nowMinute;
    if (minute > 1200 && minute < 1390)
        form.board().setEnabled(TimerId::Timer16, true);
    if (minute > 1389)
        form.board().setEnabled(TimerId::Timer16, false);
}

constexpr int kMinutesOfDay = 24 * 60;

// The cue of each minute of the day, looked up in a train's script the first
// time the minute is asked for: a script is searched from its top, and the
// journey asks once a second. A window's ride needs a few minutes of the day,
// not all of them.
const CueRow* cueAt(const Train& train, std::int16_t minute)
{
    // What a minute without a cue holds once it is looked up; nullptr: not yet.
    static const CueRow none{};
    static std::array<std::array<std::atomic<const CueRow*>, kMinutesOfDay>,
                      std::tuple_size_v<std::decay_t<decltype(trains())>>>
        tables{};
    std::size_t t = 0;
    while (t < tables.size() && &trains()[t] != &train)
        ++t;
    if (t == tables.size() || minute < 0 || minute >= kMinutesOfDay)
        return findCue(train.script(), minute);
    std::atomic<const CueRow*>& known = tables[t][static_cast<std::size_t>(minute)];
    const CueRow* cue = known.load(std::memory_order_acquire);
    if (cue == nullptr) {
        const CueRow* found = findCue(train.script(), minute);
        cue = found != nullptr ? found : &none;
        known.store(cue, std::memory_order_release);
    }
    return cue == &none ? nullptr : cue;
}

void playScript(Form& form, const Train& train)
{
    if (const CueRow* cue = cueAt(train, form.state().nowMinute))
        playSteps(form, train, train.script().steps(*cue));
    runSpeedModel(form, train);
    updateGauge(form);
}
}  // namespace

void JourneyTick(Form& form, const Train& train)
{
    switch (train.order) {
    case TickOrder::Westbound:
        hideSpeedNoteOnceMoving(form);
        placeMarker(form, train);
        setTitle(form, train);
        readClock(form);
        break;
    case TickOrder::Eastbound:
        hideSpeedNoteOnceMoving(form);
        setTitle(form, train);
        readClock(form);
        placeMarker(form, train);
        break;
    case TickOrder::Evening:
        // These two steps judge the minute stored by the previous tick.
        switchExpressTimer(form);
        setTitle(form, train);
        if (form.state().nowMinute > 1316)
            kodama435NightSky(form);
        hideSpeedNoteOnceMoving(form);
        readClock(form);
        placeMarker(form, train);
        break;
    }
    playScript(form, train);
}

void registerJourneyTickHandlers(Handlers& handlers)
{
    handlers.addRows(trains(), [](const Train& t) { return onTimer(t.journeyTimer); }, JourneyTick);
}

}  // namespace orvenna::journey
