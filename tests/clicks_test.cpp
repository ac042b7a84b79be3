#include <gtest/gtest.h>

#include "sim/simulation.h"

namespace orvenna {
namespace {

using enum LabelId;

// The handlers that a click at a point runs, in order.
std::vector<std::string> handlersRunByClickAt(float x, float y, void (*arrange)(Board&) = nullptr)
{
    sim::Simulation s(sim::at("12:00:00"));
    if (arrange)
        arrange(s.form().board());
    s.recordRuns();
    s.form().clickAt(x, y);
    std::vector<std::string> names;
    for (const HandlerRun& run : s.runs())
        names.emplace_back(run.handler);
    return names;
}

TEST(ClickAt, GoesToTheTopmostThingUnderThePointer)
{
    using Names = std::vector<std::string>;
    // Command5 overlaps Command4 and lies above it; both tint the building.
    auto tintedBuilding = [](Board& b) { b.setBackColor(Label79, Colour::rgb(0x123456)); };
    EXPECT_EQ(handlersRunByClickAt(11080, 1700, tintedBuilding), Names{"Command5_Click"});
    EXPECT_EQ(handlersRunByClickAt(11130, 1600, tintedBuilding), Names{"Command4_Click"});
    EXPECT_EQ(handlersRunByClickAt(7900, 1800), Names{"Command1_Click"});
    // The status board has a handler; the clock panel beside it has none.
    EXPECT_EQ(handlersRunByClickAt(2000, 500), Names{"Label6_Click"});
    EXPECT_EQ(handlersRunByClickAt(600, 600), Names{});
    // The building, shown in the view, answers; moved under the west mask it is covered.
    auto showBuilding = [](Board& b) { b.setVisible(Label79, true); b.setLeft(Label79, 9960); };
    auto buildingUnderMask = [](Board& b) { b.setVisible(Label79, true); b.setLeft(Label79, 8500); };
    EXPECT_EQ(handlersRunByClickAt(10000, 950, showBuilding), Names{"Label79_Click"});
    EXPECT_EQ(handlersRunByClickAt(8550, 950, buildingUnderMask), Names{});
    // Hidden at start, the building does not answer.
    EXPECT_EQ(handlersRunByClickAt(10000, 950), Names{});
}

}  // namespace
}  // namespace orvenna
