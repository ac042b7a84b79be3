/*
 * Finds the cue for a minute by searching the script from its top, so the earlier of two
 * overlapping windows wins.
 */
#include "journey/cue.h"
#include "journey/script.h"

#include <algorithm>

namespace orvenna::journey {

bool Window::contains(std::int16_t minute) const
{
    switch (kind) {
    // Before excludes its bound and From includes it: before("06:00") ends at 359, from("06:00")
    // starts at 360.
    case Kind::Before: return minute < first;
    case Kind::Closed: return minute >= first && minute <= last;
    case Kind::From: return minute >= first;
    }
    return false;
}

const CueRow* findCue(const Script& script, std::int16_t minute)
{
    auto found = std::find_if(script.begin(), script.end(),
                              [minute](const CueRow& c) { return c.window.contains(minute); });
    return found == script.end() ? nullptr : &*found;
}

}  // namespace orvenna::journey
