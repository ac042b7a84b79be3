#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "values/control_ids.h"

namespace orvenna {

class Board;

// A station of the route map and the label that shows its name.
struct MapStation {
    std::string_view name;
    LabelId label;
};

// The stations in the order of the line, Tokyo first.
inline constexpr std::array<MapStation, 16> kMapStations = {{
    {"東京", LabelId::Label1},      {"新横浜", LabelId::Label7},   {"小田原", LabelId::Label8},
    {"熱海", LabelId::Label9},      {"三島", LabelId::Label10},    {"新富士", LabelId::Label11},
    {"静岡", LabelId::Label12},     {"掛川", LabelId::Label13},    {"浜松", LabelId::Label14},
    {"豊橋", LabelId::Label15},     {"三河安城", LabelId::Label16}, {"名古屋", LabelId::Label17},
    {"岐阜羽島", LabelId::Label2},  {"米原", LabelId::Label18},    {"京都", LabelId::Label3},
    {"新大阪", LabelId::Label19},
}};

constexpr std::span<const MapStation, 16> mapStations() { return kMapStations; }
bool isMapStation(LabelId label);

// The catalogue context of the stations' forms on the route map: there a name
// written top to bottom in Japanese needs a short form in a language that
// sets it sideways.
inline constexpr std::string_view kRouteMapContext = "route map";

// What a label shows in one line turned a quarter clockwise, reading top to
// bottom, in place of its caption: a station's short form on the route map in
// a language that sets the stations sideways. Nothing for a label that shows its caption.
std::optional<std::string> sidewaysCaption(const Board& board, LabelId label);

// What a label's tooltip says in the board's language: a station shown by its
// route-map form names itself in full.
std::string tooltipOf(const Board& board, LabelId label);

// Where the train marker stands, in the board's language: at a station or
// between two neighbours; empty while the marker is hidden.
std::string markerPlace(const Board& board);

}  // namespace orvenna
