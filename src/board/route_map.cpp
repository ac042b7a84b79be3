#include "board/route_map.h"

#include <algorithm>
#include <array>

#include "board/board.h"

namespace orvenna {

namespace {
using enum LabelId;

constexpr std::array<MapStation, 16> kStations = {{
    {"東京", Label1},    {"新横浜", Label7},  {"小田原", Label8},  {"熱海", Label9},
    {"三島", Label10},   {"新富士", Label11}, {"静岡", Label12},   {"掛川", Label13},
    {"浜松", Label14},   {"豊橋", Label15},   {"三河安城", Label16}, {"名古屋", Label17},
    {"岐阜羽島", Label2}, {"米原", Label18},   {"京都", Label3},    {"新大阪", Label19},
}};

constexpr LabelId kMarker = Label37;

float centre(float left, float width) { return left + width / 2; }
}  // namespace

std::span<const MapStation, 16> mapStations() { return kStations; }

bool isMapStation(LabelId label)
{
    return std::any_of(kStations.begin(), kStations.end(), [label](const MapStation& s) { return s.label == label; });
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
    for (const MapStation& s : kStations) {
        const LabelDesign& d = design(s.label);
        if (x >= static_cast<float>(d.left) && x < static_cast<float>(d.left + d.width))
            return tr.fill("{station}駅", {{"station", s.name}});
    }
    for (std::size_t i = 0; i + 1 < kStations.size(); ++i)
        if (x < middle(kStations[i]) && x >= middle(kStations[i + 1]))
            return tr.fill("{from}と{to}の間", {{"from", kStations[i].name}, {"to", kStations[i + 1].name}});
    const MapStation& end = x >= middle(kStations.front()) ? kStations.front() : kStations.back();
    return tr.fill("{station}駅", {{"station", end.name}});
}

}  // namespace orvenna
