/*
 * Plays one station stop, a call for each tick of the train's stop timer. StopSequence holds the
 * journey and scroller timers off, counts up stopSeconds in the JourneyState and takes the status
 * text from stopText; the 61st call puts the platform away, clears the count and hands back to the
 * journey timer. stopStation has to be set before the stop timer runs, as the texts name it.
 */
#include "journey/stop_sequence.h"

#include "board/control_roles.h"
#include "board/form.h"
#include "extras/departure_chime.h"
#include "journey/clock_reading.h"
#include "journey/presets.h"
#include "journey/cue_player.h"
#include "language/placeholders.h"

namespace orvenna::journey {

namespace {
using namespace roles;

constexpr std::int16_t kChimeSecond = 56;
constexpr std::int16_t kLastSecond = 61;

// The stop's text for its s-th second, or nothing where the text stays.
std::optional<std::string> stopText(const std::string& station, std::int16_t s)
{
    if (s >= 1 && s <= 10)
        return language::fill("{station} 到着", {{"station", station}});
    if (s >= 11 && s <= 39)
        return language::fill("{station}  {station}です", {{"station", station}});
    if (s >= 40 && s <= 55)
        return "まもなく　発車します";
    if (s == kChimeSecond)
        return "発車";
    // Seconds 57 to 61 end up here, so 発車 stays on the board until the stop is over.
    return std::nullopt;
}

// Built once: a stop plays them at every second.
const Steps& platformShown()
{
    static const Steps steps = PlatformShown();
    return steps;
}

const Steps& platformHidden()
{
    static const Steps steps = PlatformHidden();
    return steps;
}
}  // namespace

void StopSequence(Form& form, const Train& train)
{
    Board& board = form.board();
    JourneyState& s = form.state();
    board.setEnabled(train.journeyTimer, false);
    board.setEnabled(train.scrollerTimer, false);
    playSteps(form, train, platformShown());
    if (train.keepsEveningView)
        board.setVisible(trainMarker, true);
    readClock(form);
    s.stopSeconds = add16(s.stopSeconds, 1);
    const std::int16_t second = s.stopSeconds;
    if (second == kChimeSecond && s.chimeOff != 1)
        extras::PlayDepartureChime(form);
    if (auto text = stopText(s.stopStation, second))
        board.setCaption(statusBoard, *text);
    if (second >= kLastSecond) {
        playSteps(form, train, platformHidden());
        // PlatformShown left platformView in the window; a train with keepsEveningView has to get
        // its next colour from its cues instead.
        if (!train.keepsEveningView)
            board.setBackColor(windowView, colours::paleSkyBlue);
        // Without this the next stop would count on from 61 and end at its first tick.
        s.stopSeconds = 0;
        board.setEnabled(train.journeyTimer, true);
        board.setEnabled(train.stopTimer, false);
    }
}

void registerStopSequenceHandlers(Handlers& handlers)
{
    handlers.addRows(trains(), [](const Train& t) { return onTimer(t.stopTimer); }, StopSequence);
}

}  // namespace orvenna::journey
