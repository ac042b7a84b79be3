#include "sim/timetable_dump.h"

namespace orvenna::sim {

namespace {
nlohmann::ordered_json timeOrNull(const std::optional<std::int16_t>& minute)
{
    return minute ? nlohmann::ordered_json(companion::clockText(*minute)) : nlohmann::ordered_json(nullptr);
}
}  // namespace

nlohmann::ordered_json dumpTimetable(const companion::Timetable& stops)
{
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const companion::StopTimes& stop : stops)
        all.push_back({{"station", stop.station}, {"arrive", timeOrNull(stop.arrive)}, {"depart", timeOrNull(stop.depart)}});
    return all;
}

}  // namespace orvenna::sim
