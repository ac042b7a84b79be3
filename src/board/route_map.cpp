/*
 * Puts the route map's labels and the train marker into words in the board's language. The two
 * label functions share one test, whether the language sets its stations sideways and the label is
 * in the station table: if so, the short form is shown and the full caption moves to the tooltip.
 * The marker's place is worked out from horizontal positions alone, its centre against the design
 * positions of the station labels.
 */
#include "board/route_map.h"

#include <algorithm>
#include <array>

#include "board/board.h"
#include "board/control_roles.h"

namespace orvenna {

namespace {
float centre(float left, float width) { return left + width / 2; }

bool showsSideways(const Board& board, LabelId label)
{
    return language::row(board.translator().language()).mapStations == language::MapStationSetting::Sideways &&
           isMapStation(label);
}
}  // namespace

bool isMapStation(LabelId label)
{
    return std::any_of(kMapStations.begin(), kMapStations.end(), [label](const MapStation& s) { return s.label == label; });
}

std::optional<std::string> sidewaysCaption(const Board& board, LabelId label)
{
    if (!showsSideways(board, label))
        return std::nullopt;
    return board.translator().shown(design(label).caption, kRouteMapContext);
}

std::string tooltipOf(const Board& board, LabelId label)
{
    if (showsSideways(board, label))
        return board.label(label).caption;
    return board.translator().shown(design(label).tooltip);
}

// The map runs from Shin-Osaka in the west (left) to Tokyo in the east (right).
std::string markerPlace(const Board& board)
{
    const LabelState& marker = board.label(roles::trainMarker);
    if (!marker.visible)
        return {};
    const float x = centre(marker.left, marker.width);
    const language::Translator& tr = board.translator();
    const auto middle = [](const MapStation& s) {
        return centre(static_cast<float>(design(s.label).left), static_cast<float>(design(s.label).width));
    };
    // A centre inside a station label's design box, left edge included and right edge not, is at
    // that station. This has to come before the search between neighbours, which would also match
    // such a position.
    for (const MapStation& s : kMapStations) {
        const LabelDesign& d = design(s.label);
        if (x >= static_cast<float>(d.left) && x < static_cast<float>(d.left + d.width))
            return tr.fill("{station}駅", {{"station", s.name}});
    }
    // The table starts at the right end of the map, so positions fall as i grows: a pair matches
    // when x is left of middle i and not left of middle i + 1.
    for (std::size_t i = 0; i + 1 < kMapStations.size(); ++i)
        if (x < middle(kMapStations[i]) && x >= middle(kMapStations[i + 1]))
            return tr.fill("{from}と{to}の間", {{"from", kMapStations[i].name}, {"to", kMapStations[i + 1].name}});
    // Only a centre beyond the outermost middles gets this far, so one of the two end stations is
    // the answer.
    const MapStation& end = x >= middle(kMapStations.front()) ? kMapStations.front() : kMapStations.back();
    return tr.fill("{station}駅", {{"station", end.name}});
}

}  // namespace orvenna
