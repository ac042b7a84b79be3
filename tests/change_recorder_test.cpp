#include <gtest/gtest.h>

#include <array>

#include "board/board.h"
#include "sim/virtual_platform.h"

namespace orvenna {
namespace {

using enum LabelId;

PropertyKey caption(LabelId id)
{
    return {{ControlKind::Label, static_cast<std::uint8_t>(id)}, Property::Caption};
}

TEST(ChangeRecorder, ReportsOnlyValuesThatDifferAtTheEndOfTheHandler)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    board.recorder().beginFrame();
    board.setCaption(Label6, "first");
    board.setCaption(Label6, "second");
    board.setVisible(Label37, false);
    board.setVisible(Label37, true);  // back to where it was
    const auto changes = board.recorder().endFrame();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].key, caption(Label6));
    EXPECT_EQ(changes[0].before, PropertyValue(std::string()));
    EXPECT_EQ(changes[0].after, PropertyValue(std::string("second")));
}

TEST(ChangeRecorder, AHandlerThatRunsDuringAnotherOneKeepsItsOwnChanges)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    board.recorder().beginFrame();  // a menu command
    board.setCaption(Label20, "outer");
    board.recorder().beginFrame();  // a timer while its dialog is open
    board.setCaption(Label6, "inner");
    board.setCaption(Label20, "inner too");
    const auto inner = board.recorder().endFrame();
    board.setCaption(Label21, "after the dialog");
    const auto outer = board.recorder().endFrame();

    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0].key, caption(Label6));
    EXPECT_EQ(inner[1].after, PropertyValue(std::string("inner too")));
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0].key, caption(Label20));
    EXPECT_EQ(outer[0].after, PropertyValue(std::string("outer")));
    EXPECT_EQ(outer[1].key, caption(Label21));
}

TEST(ChangeRecorder, EachHandlerReportsOnlyItsOwnChangesAfterEarlierHandlers)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    board.recorder().beginFrame();
    board.recorder().beginFrame();
    board.setLeft(Label37, 100);
    board.recorder().endFrame();
    board.setVisible(Label37, false);
    board.recorder().endFrame();

    // Two handlers one after the other, the second with one of its own inside.
    board.recorder().beginFrame();
    board.setCaption(Label21, "later");
    const auto later = board.recorder().endFrame();
    board.recorder().beginFrame();
    board.recorder().beginFrame();
    board.setCaption(Label5, "inner");
    const auto inner = board.recorder().endFrame();
    const auto outer = board.recorder().endFrame();

    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].key, caption(Label21));
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].key, caption(Label5));
    EXPECT_TRUE(outer.empty());
}

PropertyKey keyOf(LabelId id, Property property)
{
    return {{ControlKind::Label, static_cast<std::uint8_t>(id)}, property};
}

// Labels set together are recorded as if set one after the other: only the
// values that change, in the order given, each against its own value before.
TEST(ChangeRecorder, LabelsSetTogetherRecordWhatChangedInOrder)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    board.setLeft(Label76, 500);
    board.setVisible(Label49, true);
    board.recorder().beginFrame();
    const std::array<LabelId, 3> glyphs = {Label77, Label76, Label75};
    board.setLefts(glyphs, std::array<float, 3>{1234.5f, 500, 42});
    const std::array<LabelId, 2> marks = {Label49, Label50};
    board.setVisible(marks, std::array<bool, 2>{false, false});
    board.setVisible(Label50, true);
    const auto changes = board.recorder().endFrame();
    ASSERT_EQ(changes.size(), 3u);  // Label76 stands where it was; Label50 ends as it was
    EXPECT_EQ(changes[0].key, keyOf(Label77, Property::Left));
    EXPECT_EQ(changes[0].after, PropertyValue(1234.5f));
    EXPECT_EQ(changes[1].key, keyOf(Label75, Property::Left));
    EXPECT_EQ(changes[1].after, PropertyValue(42.0f));
    EXPECT_EQ(changes[2].key, keyOf(Label49, Property::Visible));
    EXPECT_EQ(changes[2].before, PropertyValue(true));
    EXPECT_EQ(changes[2].after, PropertyValue(false));
    EXPECT_EQ(board.label(Label76).left, 500);
    EXPECT_EQ(board.label(Label75).left, 42);

    // With no handler running the labels change all the same.
    board.setLefts(glyphs, std::array<float, 3>{1, 2, 3});
    EXPECT_EQ(board.label(Label77).left, 1);
    EXPECT_EQ(board.label(Label75).left, 3);
}

TEST(ChangeRecorder, RepaintListNamesEachChangedControlOnce)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    board.setLeft(Label37, 100);
    board.setLeft(Label37, 200);
    board.setVisible(LineId::Line5, true);
    board.setFormCaption("Tesmaro");
    board.setCaption(Label6, "");  // unchanged
    const auto dirty = board.takeDirty();
    ASSERT_EQ(dirty.size(), 3u);
    EXPECT_EQ(dirty[0], (ControlRef{ControlKind::Label, static_cast<std::uint8_t>(Label37)}));
    EXPECT_EQ(dirty[1], (ControlRef{ControlKind::Line, static_cast<std::uint8_t>(LineId::Line5)}));
    EXPECT_EQ(dirty[2], (ControlRef{ControlKind::Form, 0}));
    EXPECT_TRUE(board.takeDirty().empty());
}

TEST(Board, HitTestFindsTheTopmostVisibleLabel)
{
    sim::VirtualMonotonic clock;
    Board board(clock);
    // The mask west of the window view lies above a glyph moved under it.
    board.setVisible(Label75, true);
    board.setLeft(Label75, 9000);
    EXPECT_EQ(board.labelAt(9050, 950), Label80);
    // The snow asterisk lies above the grey one it overlaps.
    EXPECT_EQ(board.labelAt(2550, 1000), Label129);
    // A hidden label is not hit: the building is hidden at start.
    EXPECT_EQ(board.labelAt(10000, 950), Label74);
}

}  // namespace
}  // namespace orvenna
