/*
 * Words the route map in the board's language: station captions, tooltips and the place of the
 * train marker. The place is worked out from the marker's current position on the board, compared
 * with the designed positions of the station labels.
 */
#include "board/route_map.h"

#include <algorithm>
#include <array>

#include "board/board.h"

namespace orvenna {

namespace {
using enum LabelId;

constexpr LabelId kMarker = Label37;

float centre(float left, float width) { return left + width / 2; }
}  // namespace

bool isMapStation(LabelId label)
{
    return std::any_of(kMapStations.begin(), kMapStations.end(), [label](const MapStation& s) { return s.label == label; });
}

std::string mapCaption(const Board& board, LabelId station)
{
    return board.translator().shown(design(station).caption, kRouteMapContext);
}

std::string tooltipOf(const Board& board, LabelId label)
{
    const language::Translator& tr = board.translator();
    if (!tr.passesThrough() && isMapStation(label))
        return board.label(label).caption;
    return tr.shown(design(label).tooltip);
}

// The map runs from Shin-Osaka in the west (left) to Tokyo in the east (right).
std::string markerPlace(const Board& board)
{
    const LabelState& marker = board.label(kMarker);
    if (!marker.visible)
        return {};
    const float x = centre(marker.left, marker.width);
    const language::Translator& tr = board.translator();
    const auto middle = [](const MapStation& s) {
        return centre(static_cast<float>(design(s.label).left), static_cast<float>(design(s.label).width));
    };
    // A label's span includes its left edge but not its right: with left 100 and width 50, x from
    // 100 to just below 150 counts as at the station.
    for (const MapStation& s : kMapStations) {
        const LabelDesign& d = design(s.label);
        if (x >= static_cast<float>(d.left) && x < static_cast<float>(d.left + d.width))
            return tr.fill("{station}駅", {{"station", s.name}});
    }
    // The list starts at Tokyo in the east, so x falls as i grows: with middles at 900 and 700, x
    // = 800 lies between the two.
    for (std::size_t i = 0; i + 1 < kMapStations.size(); ++i)
        if (x < middle(kMapStations[i]) && x >= middle(kMapStations[i + 1]))
            return tr.fill("{from}と{to}の間", {{"from", kMapStations[i].name}, {"to", kMapStations[i + 1].name}});
    // Left over is only an x at or beyond the middle of an end station, which then counts as being
    // there.
    const MapStation& end = x >= middle(kMapStations.front()) ? kMapStations.front() : kMapStations.back();
    return tr.fill("{station}駅", {{"station", end.name}});
}

}  // namespace orvenna
