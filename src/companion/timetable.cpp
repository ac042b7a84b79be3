/*
 * Derives each train's stops from the colour changes its script makes to station labels, and
 * formats minutes as clock text. The tables are built together by timetableOf and then handed out
 * by reference.
 */
#include "companion/timetable.h"

#include <array>

#include "journey/presets.h"

namespace orvenna::companion {

using journey::CueRow;
using journey::Step;
using journey::step::TextColour;

Timetable timetableOf(const journey::Script& script)
{
    Timetable stops;
    bool standing = false;
    for (const CueRow& cue : script) {
        // Only cues with a closed window count, and the window's first minute is taken as the
        // time.
        if (cue.window.kind != journey::Window::Kind::Closed)
            continue;
        const std::int16_t minute = cue.window.first;
        for (const Step& step : script.steps(cue).list) {
            const auto* colour = std::get_if<TextColour>(&step);
            const auto station = colour ? journey::stationOf(colour->label) : std::nullopt;
            if (!station)
                continue;
            // The two cases alternate through `standing`, so a second green before the departure
            // adds no stop.
            if (!standing && colour->colour == colours::green) {
                stops.push_back({std::string(*station), stops.empty() ? std::nullopt : std::optional(minute), {}});
                standing = true;
            } else if (standing && colour->colour == colours::buttonText && stops.back().station == *station) {
                stops.back().depart = minute;
                standing = false;
            }
        }
    }
    return stops;
}

const Timetable& timetable(journey::TrainId train)
{
    // Built on the first call; train ids serve as indexes, so they must stay within 0 to 4.
    static const std::array<Timetable, 5> tables = [] {
        std::array<Timetable, 5> all;
        for (const journey::Train& t : journey::trains())
            all[static_cast<std::size_t>(t.id)] = timetableOf(t.script());
        return all;
    }();
    return tables[static_cast<std::size_t>(train)];
}

std::string clockText(std::int16_t minute)
{
    // Minute 545 gives 9 and 5, hence 09:05.
    const int hour = minute / 60;
    const int rest = minute % 60;
    return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
            static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
}

}  // namespace orvenna::companion
