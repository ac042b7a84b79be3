#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "values/control_ids.h"

namespace orvenna {

class Board;

// What a screen reader is told about the board, the same in every window.

// Whether a label's text changes every second (the clock, the speed): a screen
// reader reads it when asked and is not told of each change.
bool ticksEverySecond(LabelId label);

// The label whose words name another label for a screen reader: "時間" names
// the clock, "速度" the speed.
std::optional<LabelId> namingLabelOf(LabelId label);
// The label that the given label names, if it names one.
std::optional<LabelId> labelNamedBy(LabelId label);

// The speed gauge's bar as a screen reader reads it: the speed it shows, from
// nothing up to the top of its scale, named by the gauge's caption.
inline constexpr int kGaugeTopKmh = 250;
int gaugeKmh(const Board& board);

// A caption as it is read aloud: the spaces that pad or align it on the board
// (ASCII and ideographic) collapsed to one and left off at both ends.
std::string spokenText(std::string_view caption);

// What the train marker says: that it is the train, and where it stands;
// empty while the marker is hidden.
std::string markerName(const Board& board);

}  // namespace orvenna
