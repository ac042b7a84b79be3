/*
 * Checks how the two scrolling timer handlers move the scenery glyphs past the window, one
 * westbound and one eastbound. Five counters in scrollStep, one for each group of glyphs, hold the
 * steps since the group's last start, and a glyph's left edge is its start plus or minus counter
 * times speed times the group's factor. Because the place is worked out afresh from the counter,
 * the tests set or drive the counters and then compare edges and counters. They cover standing,
 * the restart at the far line, the counters' upper limit and the reset by a train choice.
 */
#include <gtest/gtest.h>

#include <array>

#include "animation/scenery_scroller.h"
#include "sim/simulation.h"

namespace orvenna {
namespace {

using enum LabelId;
using animation::Timer10_Timer;
using animation::Timer9_Timer;
using sim::at;

enum class Way { West, East };

// Calls the handler directly instead of running the clock, so a test decides exactly how many
// steps happen.
void step(Form& f, Way way)
{
    way == Way::West ? Timer9_Timer(f) : Timer10_Timer(f);
}

// Holds the expected left edge of one glyph for each direction; expectPlaces picks the one that
// fits.
struct GlyphPlace {
    LabelId glyph;
    float west;
    float east;
};

// Compares the edges exactly, without tolerance. It also expects the glyphs to be hidden, so it
// suits only boards on which nothing has shown them.
void expectPlaces(const Board& b, Way way, const std::array<GlyphPlace, 11>& places, const char* what)
{
    for (const GlyphPlace& p : places) {
        EXPECT_EQ(b.label(p.glyph).left, way == Way::West ? p.west : p.east)
            << what << ", Label" << index(p.glyph) + 1;
        EXPECT_FALSE(b.label(p.glyph).visible) << "hidden glyphs move too";
    }
}

// The starts of every group: conifer and lamp, building, tree, heavy tree, heavy
// conifer. The girder starts with the building westbound, with the tree eastbound.
constexpr std::array<GlyphPlace, 11> kStarts = {{
    {Label75, 9000, 10900}, {Label76, 9000, 10900}, {Label92, 9000, 10900},
    {Label79, 8400, 11450}, {Label102, 8400, 11100},
    {Label77, 8750, 11100}, {Label78, 8750, 11100},
    {Label82, 8550, 11450}, {Label83, 8550, 11450},
    {Label90, 8300, 11200}, {Label91, 8300, 11200},
}};

// One step at 100 km/h: 50 twips for factor 0.5, 80 for factor 0.8.
constexpr std::array<GlyphPlace, 11> kFirstStepAt100 = {{
    {Label75, 9050, 10850}, {Label76, 9050, 10850}, {Label92, 9050, 10850},
    {Label79, 8450, 11400}, {Label102, 8450, 11050},
    {Label77, 8800, 11050}, {Label78, 8800, 11050},
    {Label82, 8630, 11370}, {Label83, 8630, 11370},
    {Label90, 8380, 11120}, {Label91, 8380, 11120},
}};

TEST(SceneryScroller, AStandingTrainKeepsEveryGlyphAtItsStart)
{
    for (Way way : {Way::West, Way::East}) {
        sim::Simulation s(at("12:00:00"));
        for (int i = 0; i < 3; ++i)
            step(s.form(), way);
        expectPlaces(s.form().board(), way, kStarts, "speed 0");
        // The counters go on counting at speed 0. Three steps leave them at 3 while the offset
        // stays 3 * 0 = 0.
        for (std::int16_t counter : s.form().state().scrollStep)
            EXPECT_EQ(counter, 3) << "no glyph passes the restart line";
    }
}

TEST(SceneryScroller, AfterATrainChoiceTheFirstStepDrawsEveryGroupOneStepFromItsStart)
{
    const struct {
        MenuId train;
        Way way;
    } cases[] = {{MenuId::mnu405, Way::West}, {MenuId::mnu414, Way::East}};
    for (const auto& c : cases) {
        sim::Simulation s(at("06:00:00"));
        Form& f = s.form();
        // Seven steps at 210 move the glyphs without a restart, so the counters hold 7 and the
        // zeros after the choice can only come from the choice.
        f.state().speedKmh = 210;
        for (int i = 0; i < 7; ++i)
            step(f, c.way);
        f.chooseMenu(c.train);
        for (std::int16_t counter : f.state().scrollStep)
            EXPECT_EQ(counter, 0);
        // Set after the choice, so that the step below runs at 100 whatever speed the choice left.
        f.state().speedKmh = 100;
        step(f, c.way);
        expectPlaces(f.board(), c.way, kFirstStepAt100, "first step after the choice");
    }
}

// Steps from counters at 0 at a constant speed; where the glyph tested for its
// group's restart stands after the last step, and what the counter then holds.
TEST(SceneryScroller, GroupsMoveBySpeedTimesFactorAndRestartOncePastTheLine)
{
    struct Case {
        Way way;
        std::int16_t speed;
        int steps;
        LabelId glyph;
        // The same glyph can hang on different counters: Label102 is checked with counter 1
        // westbound and counter 2 eastbound.
        int counter;  // index into scrollStep
        float left;
        std::int16_t stepAfter;
    };
    // A restart clears the counter but leaves the glyph where it is until the next step. At 210
    // with factor 0.5, step 19 puts Label75 at 9000 + 19 * 105 = 10995, past the line at 10900,
    // and the counter becomes 0; step 20 then draws it at 9105, not at 9000. Eastbound the line is
    // at 9000 and the edge has to fall below it.
    const Case cases[] = {
        // Westbound at 210: group 1 from 9000 by 105, restarting at step 19.
        {Way::West, 210, 1, Label75, 0, 9105, 1},
        {Way::West, 210, 2, Label75, 0, 9210, 2},
        {Way::West, 210, 18, Label75, 0, 10890, 18},
        {Way::West, 210, 19, Label75, 0, 10995, 0},
        {Way::West, 210, 20, Label75, 0, 9105, 1},
        {Way::West, 210, 21, Label75, 0, 9210, 2},
        {Way::West, 210, 23, Label79, 1, 10815, 23},
        {Way::West, 210, 24, Label79, 1, 10920, 0},
        {Way::West, 210, 24, Label102, 1, 10920, 0},
        {Way::West, 210, 20, Label77, 2, 10850, 20},
        {Way::West, 210, 21, Label77, 2, 10955, 0},
        {Way::West, 210, 13, Label82, 3, 10734, 13},
        {Way::West, 210, 14, Label82, 3, 10902, 0},
        {Way::West, 210, 15, Label90, 4, 10820, 15},
        {Way::West, 210, 16, Label90, 4, 10988, 0},
        // Exactly on the line is not beyond it.
        {Way::West, 200, 19, Label75, 0, 10900, 19},
        {Way::West, 200, 20, Label75, 0, 11000, 0},
        {Way::West, 130, 25, Label90, 4, 10900, 25},
        {Way::West, 130, 26, Label90, 4, 11004, 0},
        // Eastbound at 210.
        {Way::East, 210, 1, Label75, 0, 10795, 1},
        {Way::East, 210, 18, Label75, 0, 9010, 18},
        {Way::East, 210, 19, Label75, 0, 8905, 0},
        {Way::East, 210, 20, Label75, 0, 10795, 1},
        {Way::East, 210, 23, Label79, 1, 9035, 23},
        {Way::East, 210, 24, Label79, 1, 8930, 0},
        {Way::East, 210, 20, Label77, 2, 9000, 20},
        {Way::East, 210, 21, Label102, 2, 8895, 0},
        {Way::East, 210, 14, Label82, 3, 9098, 14},
        {Way::East, 210, 15, Label82, 3, 8930, 0},
        {Way::East, 210, 13, Label90, 4, 9016, 13},
        {Way::East, 210, 14, Label90, 4, 8848, 0},
        {Way::East, 200, 19, Label75, 0, 9000, 19},
        {Way::East, 200, 20, Label75, 0, 8900, 0},
        // Not whole twips: the edge is kept as a single-precision number.
        {Way::West, 7, 3, Label82, 3, 8566.8f, 3},
        {Way::East, 7, 3, Label90, 4, 11183.2f, 3},
    };
    for (const Case& c : cases) {
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        f.state().speedKmh = c.speed;
        for (int i = 0; i < c.steps; ++i)
            step(f, c.way);
        const char* way = c.way == Way::West ? "west" : "east";
        EXPECT_EQ(f.board().label(c.glyph).left, c.left)
            << way << " " << c.speed << " km/h, step " << c.steps << ", Label" << index(c.glyph) + 1;
        EXPECT_EQ(f.state().scrollStep[c.counter], c.stepAfter)
            << way << " " << c.speed << " km/h, step " << c.steps << ", scrollStep" << c.counter + 1;
    }
}

TEST(SceneryScroller, ACounterAtItsLimitStaysThereAndTheGlyphsAtTheirStarts)
{
    for (Way way : {Way::West, Way::East}) {
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        // One short of the largest std::int16_t: the first step reaches 32767 and the second must
        // stay there, as 32768 does not fit the type.
        f.state().scrollStep = {32766, 32766, 32766, 32766, 32766};
        step(f, way);
        step(f, way);
        for (std::int16_t counter : f.state().scrollStep)
            EXPECT_EQ(counter, 32767);
        expectPlaces(f.board(), way, kStarts, "speed 0 at the limit");
    }
}

TEST(SceneryScroller, AStandingTrainWithFullCountersPutsAMovedGlyphBackAtItsStart)
{
    // Moved short of the line, and far past it: the tick sets the glyph back
    // before it looks for restarts, so the counters stay full.
    for (float movedTo : {5000.0f, 20000.0f}) {
        // Each value lies past the line in one direction: 20000 is above 10900 westbound, 5000 is
        // below 9000 eastbound. A restart check made before the glyph is set back would clear a
        // counter there.
        for (Way way : {Way::West, Way::East}) {
            sim::Simulation s(at("12:00:00"));
            Form& f = s.form();
            f.state().scrollStep = {32767, 32767, 32767, 32767, 32767};
            step(f, way);
            f.board().setLeft(Label82, movedTo);
            f.board().setLeft(Label75, movedTo);
            step(f, way);
            expectPlaces(f.board(), way, kStarts, "moved while standing");
            for (std::int16_t counter : f.state().scrollStep)
                EXPECT_EQ(counter, 32767) << movedTo;
        }
    }
}

TEST(SceneryScroller, AWestboundTrainChosenLongBeforeDepartureStandsForHours)
{
    sim::Simulation s(at("04:30:00"));
    Form& f = s.form();
    f.chooseMenu(MenuId::mnu405);
    // Stops here if the choice did not start the timer, since the counters below could not fill up
    // without it.
    ASSERT_TRUE(f.board().enabled(TimerId::Timer9));
    // 110 minutes are 6,600,000 ms, or 33000 steps of 200 ms. The run ends at 06:20, well before
    // the 7:10 departure, so the train is still standing.
    s.runFor(110 * 60 * 1000);  // more than the 32767 steps of 200 ms
    ASSERT_FALSE(s.ended());
    EXPECT_TRUE(f.board().enabled(TimerId::Timer9));
    for (std::int16_t counter : f.state().scrollStep)
        EXPECT_EQ(counter, 32767);
    expectPlaces(f.board(), Way::West, kStarts, "after 110 minutes standing");

    // Moving off, every group lands far past the line and starts over.
    f.state().speedKmh = 210;
    // With the counter at 32767 the offset is 32767 * 105, over three million twips, so this one
    // call carries the groups past the line and clears their counters.
    Timer9_Timer(f);
    for (std::int16_t counter : f.state().scrollStep)
        EXPECT_EQ(counter, 0);
    // The second call starts from 0 and draws one ordinary step: 9000 + 105 for Label75 and 8550 +
    // 168 for Label82.
    Timer9_Timer(f);
    EXPECT_EQ(f.board().label(Label75).left, 9105);
    EXPECT_EQ(f.board().label(Label82).left, 8718);
}

}  // namespace
}  // namespace orvenna
