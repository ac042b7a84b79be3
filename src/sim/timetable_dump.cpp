/*
 * Lists the stops as JSON objects in timetable order, with the keys in the order written here.
 */
#include "sim/timetable_dump.h"

#include "companion/companion_texts.h"

namespace orvenna::sim {

namespace {
nlohmann::ordered_json timeOrNull(const std::optional<std::int16_t>& minute)
{
    // Both branches are wrapped because the conditional operator needs one common type.
    return minute ? nlohmann::ordered_json(companion::clockText(*minute)) : nlohmann::ordered_json(nullptr);
}
}  // namespace

nlohmann::ordered_json dumpTimetable(const companion::Timetable& stops, language::Language language)
{
    // Made an array explicitly: a default value would dump as null for no stops.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const companion::StopTimes& stop : stops)
        all.push_back({{"station", companion::stationName(stop.station, language)},
                       {"arrive", timeOrNull(stop.arrive)}, {"depart", timeOrNull(stop.depart)}});
    return all;
}

}  // namespace orvenna::sim
