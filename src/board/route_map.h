#pragma once

#include <span>
#include <string>
#include <string_view>

#include "board/control_ids.h"

namespace orvenna {

class Board;

// A station of the route map and the label that shows its name.
struct MapStation {
    std::string_view name;
    LabelId label;
};

// The stations in the order of the line, Tokyo first.
std::span<const MapStation, 16> mapStations();
bool isMapStation(LabelId label);

// The catalogue context of the stations' forms on the route map: there a name
// written top to bottom in Japanese needs a short form in other languages.
inline constexpr std::string_view kRouteMapContext = "route map";

// What a station's label shows on the route map in the board's language.
std::string mapCaption(const Board& board, LabelId station);

// What a label's tooltip says in the board's language: a station shown by its
// route-map form names itself in full.
std::string tooltipOf(const Board& board, LabelId label);

// Where the train marker stands, in the board's language: at a station or
// between two neighbours; empty while the marker is hidden.
std::string markerPlace(const Board& board);

}  // namespace orvenna
