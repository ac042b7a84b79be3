#include "board/reading_order.h"

#include <array>

namespace orvenna {

namespace {
using enum LabelId;

constexpr std::array kReadingOrder = {
    Label20, Label21,                                   // train and times
    Label4,  Label5,                                    // clock
    Label6,                                             // status board
    Label1,  Label7,  Label8,  Label9,  Label10, Label11, Label12, Label13,
    Label14, Label15, Label16, Label17, Label2,  Label18, Label3,  Label19,  // stations from Tokyo
    Label30, Label23, Label25, Label26, Label24,        // gauge scale
    Label67, Label68, Label31, Label33, Label32,        // accelerating, braking, speed
};
}  // namespace

std::span<const LabelId> readingOrder() { return kReadingOrder; }

}  // namespace orvenna
