/*
 * Checks the sparkling lines that landmarks switch on and off, and the wave lines that share their
 * timer. A click toggles a group's flag in sparkleOn and shows or hides its lines; Timer13_Timer
 * then takes three draws for the waves and more for each group that is on, and changes lines step
 * by step. Most tests queue the exact draws and end with the sentinel, so both the picture and the
 * number of draws are pinned. One test runs on unqueued numbers to collect the combinations that
 * can occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "animation/sparkles.h"
#include "sim/simulation.h"

namespace orvenna {
namespace {

using enum LabelId;
using enum LineId;
using animation::SparkleGroupId;
using animation::Timer13_Timer;
using sim::at;

// Drawn after a handler's own numbers: if it comes back next, the handler took
// exactly the numbers queued before it.
constexpr float kSentinel = 0.123f;

std::size_t indexOf(SparkleGroupId group) { return static_cast<std::size_t>(group); }

// Clicks a landmark, showing it first where the board hides it at start.
void click(Form& f, LabelId label)
{
    f.board().setVisible(label, true);
    f.clickLabel(label);
}

// The result follows the order of the given lines, not their numbers. Pattern tests rely on this
// to read Toyohashi as Line38, Line36, Line37.
std::vector<bool> shown(const Board& b, const std::vector<LineId>& lines)
{
    std::vector<bool> result;
    for (LineId line : lines)
        result.push_back(b.visible(line));
    return result;
}

// Pairs the two lists by position, so visible needs at least as many entries as lines.
void setShown(Board& b, const std::vector<LineId>& lines, const std::vector<bool>& visible)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        b.setVisible(lines[i], visible[i]);
}

std::vector<LineId> allSparkleLines()
{
    std::vector<LineId> lines;
    // Relies on Line5 to Line53 being consecutive in the enum. These 49 lines are Kyoto's four and
    // three for each of the other 15 groups; Line1 to Line4 are the waves and stay out.
    for (int i = index(Line5); i <= index(Line53); ++i)
        lines.push_back(static_cast<LineId>(i));
    return lines;
}

// One clickable label with the group it toggles. Several labels may name the same group and then
// repeat its lines.
struct Landmark {
    LabelId label;
    SparkleGroupId group;
    std::vector<LineId> lines;
};

const std::vector<Landmark>& landmarks()
{
    using enum SparkleGroupId;
    // The lines serve as a set here, so they stand in number order even where the pattern uses
    // another, as for Toyohashi.
    static const std::vector<Landmark> table = {
        {Label79, Kyoto, {Line5, Line6, Line7, Line8}},
        {Label89, Tokyo, {Line9, Line10, Line11}},
        {Label39, ShinYokohama, {Line12, Line13, Line14}},
        {Label128, Odawara, {Line15, Line16, Line17}},
        {Label57, Atami, {Line18, Line19, Line20}},
        {Label126, Mishima, {Line21, Line22, Line23}},
        {Label42, ShinFuji, {Line24, Line25, Line26}},
        {Label43, ShinFuji, {Line24, Line25, Line26}},
        {Label44, ShinFuji, {Line24, Line25, Line26}},
        {Label66, Shizuoka, {Line27, Line28, Line29}},
        {Label127, Kakegawa, {Line30, Line31, Line32}},
        {Label46, Hamamatsu, {Line33, Line34, Line35}},
        {Label48, Hamamatsu, {Line33, Line34, Line35}},
        {Label84, Toyohashi, {Line36, Line37, Line38}},
        {Label85, Toyohashi, {Line36, Line37, Line38}},
        {Label86, Toyohashi, {Line36, Line37, Line38}},
        {Label87, Toyohashi, {Line36, Line37, Line38}},
        {Label72, MikawaAnjo, {Line39, Line40, Line41}},
        {Label73, MikawaAnjo, {Line39, Line40, Line41}},
        {Label45, Nagoya, {Line42, Line43, Line44}},
        {Label47, Nagoya, {Line42, Line43, Line44}},
        {Label6, GifuHashima, {Line45, Line46, Line47}},
        {Label35, Maibara, {Line48, Line49, Line50}},
        {Label36, Maibara, {Line48, Line49, Line50}},
        {Label102, ShinOsaka, {Line51, Line52, Line53}},
    };
    return table;
}

TEST(Sparkles, EachLandmarkSwitchesItsOwnGroupOnWithAllLinesAndOffAgain)
{
    for (const Landmark& m : landmarks()) {
        // A fresh board for each landmark, because a second label of the same group would
        // otherwise depend on the clicks before it.
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        const std::string name = "Label" + std::to_string(index(m.label) + 1);
        click(f, m.label);
        // Going through all groups also catches a click that switches on a neighbour's flag along
        // with its own.
        for (std::size_t g = 0; g < animation::kSparkleGroupCount; ++g)
            EXPECT_EQ(f.state().sparkleOn[g], g == indexOf(m.group) ? 1 : 0) << name << ", group " << g;
        for (LineId line : allSparkleLines()) {
            // Lines outside the group have to stay dark, so a wrong line in a group fails twice:
            // once as missing and once as a stranger.
            const bool own = std::find(m.lines.begin(), m.lines.end(), line) != m.lines.end();
            EXPECT_EQ(f.board().visible(line), own) << name << ", Line" << index(line) + 1;
        }
        click(f, m.label);
        EXPECT_EQ(f.state().sparkleOn[indexOf(m.group)], 0) << name;
        for (LineId line : allSparkleLines())
            EXPECT_FALSE(f.board().visible(line)) << name << ", Line" << index(line) + 1;
    }
}

TEST(Sparkles, TwoLandmarksOfOneGroupSwitchItOnAndThenOff)
{
    // The switch belongs to the group, not to the label. With a flag per label, the second click
    // would switch on again and leave the group at 1.
    const struct {
        LabelId first, second;
        SparkleGroupId group;
    } cases[] = {
        {Label42, Label44, SparkleGroupId::ShinFuji},    {Label43, Label42, SparkleGroupId::ShinFuji},
        {Label46, Label48, SparkleGroupId::Hamamatsu},   {Label84, Label87, SparkleGroupId::Toyohashi},
        {Label85, Label86, SparkleGroupId::Toyohashi},   {Label72, Label73, SparkleGroupId::MikawaAnjo},
        {Label45, Label47, SparkleGroupId::Nagoya},      {Label35, Label36, SparkleGroupId::Maibara},
    };
    for (const auto& c : cases) {
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        click(f, c.first);
        EXPECT_EQ(f.state().sparkleOn[indexOf(c.group)], 1) << "Label" << index(c.first) + 1;
        click(f, c.second);
        EXPECT_EQ(f.state().sparkleOn[indexOf(c.group)], 0) << "Label" << index(c.second) + 1;
    }
}

TEST(Sparkles, TheShinOsakaGroupPausesTheNightSkyAndSurvivesATrainChoice)
{
    sim::Simulation s(at("19:00:00"));
    Form& f = s.form();
    click(f, Label89);  // another group leaves the night sky alone
    EXPECT_EQ(f.state().nightSkyPaused, 0);
    // nightSkyPaused follows the Shin-Osaka flag: the click that lights the group sets it, and the
    // click that darkens the group clears it.
    click(f, Label102);
    EXPECT_EQ(f.state().nightSkyPaused, 1);
    // Choosing a train resets other state, but has to leave the sparkle flags and the pause alone.
    // If it cleared just one of them, the next click on Label102 would leave the two out of step.
    f.chooseMenu(MenuId::mnu435);
    EXPECT_EQ(f.state().nightSkyPaused, 1);
    EXPECT_EQ(f.state().sparkleOn[indexOf(SparkleGroupId::ShinOsaka)], 1);
    EXPECT_EQ(f.state().sparkleOn[indexOf(SparkleGroupId::Tokyo)], 1);
    EXPECT_TRUE(f.board().visible(Line51));
    click(f, Label102);
    EXPECT_EQ(f.state().nightSkyPaused, 0);
    EXPECT_EQ(f.state().sparkleOn[indexOf(SparkleGroupId::ShinOsaka)], 0);
}

TEST(Sparkles, WavesTwinkleAndTheFourthNeverChanges)
{
    // Line1 and Line2 are shown for draws up to 0.5, Line3 for draws above it. The mixed rows tie
    // each line to its own draw.
    const struct {
        float r1, r2, r3;
        bool line1, line2, line3;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, true, true, false},
        {0.51f, 0.51f, 0.51f, false, false, true},
        {0.0f, 0.99f, 0.99f, true, false, true},
        {0.99f, 0.0f, 0.0f, false, true, false},
    };
    // One simulation serves all rows, as a tick sets the three lines anew whatever they were.
    // Reading the sentinel also empties the queue for the next row.
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    for (const auto& c : cases) {
        s.queueRandom({c.r1, c.r2, c.r3, kSentinel});
        Timer13_Timer(f);
        EXPECT_EQ(f.random(), kSentinel) << "three draws with every group off";
        EXPECT_EQ(f.board().visible(Line1), c.line1) << c.r1;
        EXPECT_EQ(f.board().visible(Line2), c.line2) << c.r2;
        EXPECT_EQ(f.board().visible(Line3), c.line3) << c.r3;
        EXPECT_TRUE(f.board().visible(Line4));
    }
}

// One tick with one group on: the lines before it, the group's draws (after the
// three of the waves) and the lines after it, in pattern order A, B, C (D).
struct PatternCase {
    const char* what;
    std::vector<bool> before;
    std::vector<float> draws;
    std::vector<bool> after;
};

// Plays each case as a single tick. The lines have to be given in pattern order, since before and
// after are matched to them by position.
void runPatternCases(LabelId landmark, const std::vector<LineId>& lines,
                     const std::vector<PatternCase>& cases)
{
    for (const PatternCase& c : cases) {
        // The click is a toggle, so on a reused simulation every second case would run with its
        // group off.
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        click(f, landmark);
        // This comes after the click, because switching a group on shows all its lines and would
        // overwrite the starting picture.
        setShown(f.board(), lines, c.before);
        // The waves draw first. Without these three numbers they would take the group's draws and
        // shift every step.
        s.queueRandom({0.5f, 0.5f, 0.5f});
        for (float r : c.draws)
            s.queueRandom({r});
        s.queueRandom({kSentinel});
        Timer13_Timer(f);
        EXPECT_EQ(shown(f.board(), lines), c.after) << "Label" << index(landmark) + 1 << ": " << c.what;
        EXPECT_EQ(f.random(), kSentinel) << c.what << ": the group's draws";
    }
}

// Draws r1; r2, s2; r3, s3; r4.
const std::vector<PatternCase> kThreeLineCases = {
    {"step 1 shows all", {false, false, false}, {0.95f, 0.5f, 0.5f, 0.9f, 0.1f, 0.5f}, {true, true, true}},
    {"step 2 shows A, hides C", {false, true, true}, {0.5f, 0.89f, 0.71f, 0.7f, 0.9f, 0.3f}, {true, true, false}},
    {"step 3 hides A, shows B", {true, false, true}, {0.9f, 0.9f, 0.8f, 0.69f, 0.31f, 0.3f}, {false, true, true}},
    {"step 4 hides B, shows C", {true, true, false}, {0.5f, 0.95f, 0.95f, 0.95f, 0.95f, 0.29f}, {true, false, true}},
    {"later steps override", {false, false, false}, {0.95f, 0.5f, 0.8f, 0.5f, 0.5f, 0.1f}, {false, false, true}},
    {"steps 2 and 4", {false, true, false}, {0.1f, 0.1f, 0.9f, 0.9f, 0.9f, 0.2f}, {true, false, true}},
    {"the first of a pair on its line", {true, false, true}, {0.9f, 0.9f, 0.9f, 0.7f, 0.7f, 0.3f}, {true, false, true}},
    {"s of step 2 on its line", {false, true, true}, {0.5f, 0.5f, 0.7f, 0.9f, 0.9f, 0.5f}, {false, true, true}},
    {"s of step 3 on its line", {true, false, true}, {0.5f, 0.95f, 0.95f, 0.5f, 0.3f, 0.5f}, {true, false, true}},
};

TEST(Sparkles, ThreeLinePatternRunsItsStepsInOrder)
{
    runPatternCases(Label89, {Line9, Line10, Line11}, kThreeLineCases);
    // Toyohashi's A is Line38, its B Line36 and its C Line37.
    runPatternCases(Label84, {Line38, Line36, Line37}, kThreeLineCases);
}

// Step 1 fires for r1 above 0.7, step 2 for r2 below 0.7 with s2 above 0.3, and step 3 for r3
// below 0.3. From a dark start, the draws 0.8, 0.1, 0.9, 0.2 first show A and C, then B and C, and
// finally D alone.
TEST(Sparkles, FourLinePatternOfKyotoRunsItsStepsInOrder)
{
    // Draws r1; r2, s2; r3.
    runPatternCases(Label79, {Line5, Line6, Line7, Line8},
                    {
                        {"step 1 shows A and C, hides D", {false, true, false, true}, {0.71f, 0.7f, 0.9f, 0.3f},
                         {true, true, true, false}},
                        {"step 2 hides A, shows B and C", {true, false, false, true}, {0.7f, 0.69f, 0.31f, 0.5f},
                         {false, true, true, true}},
                        {"step 3 hides B and C, shows D", {true, true, true, false}, {0.5f, 0.5f, 0.3f, 0.29f},
                         {true, false, false, true}},
                        {"later steps override", {false, false, false, false}, {0.8f, 0.1f, 0.9f, 0.2f},
                         {false, false, false, true}},
                        {"the first of the pair fails", {true, false, true, false}, {0.0f, 0.9f, 0.9f, 0.9f},
                         {true, false, true, false}},
                    });
}

TEST(Sparkles, GroupsThatAreOnDrawInTableOrderAndGroupsThatAreOffDrawNothing)
{
    // The waves take three draws, Kyoto four and any other group six. The last row lights all 16
    // groups with one label each: 3 + 4 + 90 = 97 draws.
    const struct {
        std::vector<LabelId> switchedOn;
        int draws;
    } cases[] = {
        {{}, 3},
        {{Label79}, 3 + 4},
        {{Label89}, 3 + 6},
        {{Label79, Label84, Label102}, 3 + 4 + 6 + 6},
        {{Label89, Label39, Label89}, 3 + 6},  // Tokyo on and off again
        {{Label79, Label89, Label39, Label128, Label57, Label126, Label42, Label66, Label127, Label46, Label84,
          Label72, Label45, Label6, Label35, Label102},
         3 + 4 + 15 * 6},
    };
    for (const auto& c : cases) {
        sim::Simulation s(at("12:00:00"));
        Form& f = s.form();
        for (LabelId label : c.switchedOn)
            click(f, label);
        // Equal values are enough here, as this part counts draws and does not look at the lines.
        for (int i = 0; i < c.draws; ++i)
            s.queueRandom({0.5f});
        s.queueRandom({kSentinel});
        Timer13_Timer(f);
        EXPECT_EQ(f.random(), kSentinel) << c.switchedOn.size() << " clicks, " << c.draws << " draws";
    }

    // Kyoto takes its draws before Shin-Osaka.
    sim::Simulation s(at("12:00:00"));
    Form& f = s.form();
    click(f, Label79);
    click(f, Label102);
    // After the waves' three, Kyoto takes 0.8, 0.5, 0.1, 0.5: its step 1 alone fires and hides D.
    // Shin-Osaka takes the last six: 0.5 and 0.5 fire step 3, then 0.1 fires step 4 and leaves C.
    // With the groups swapped, both pictures would differ.
    s.queueRandom({0.5f, 0.5f, 0.5f, 0.8f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f});
    Timer13_Timer(f);
    EXPECT_EQ(shown(f.board(), {Line5, Line6, Line7, Line8}), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(shown(f.board(), {Line51, Line52, Line53}), (std::vector<bool>{false, false, true}));
}

TEST(Sparkles, AGroupThatIsOnAlwaysShowsALineAndTakesOnlyItsPatternsCombinations)
{
    using Combination = std::vector<bool>;
    // Seven of the eight combinations; all dark is missing because each step that hides a line
    // also shows another.
    const std::set<Combination> threeLines = {
        {true, true, true}, {true, true, false}, {true, false, true}, {false, true, true},
        {true, false, false}, {false, true, false}, {false, false, true}};
    // In every combination C or D is lit: steps 1 and 2 show C, and step 3 hides it but shows D.
    const std::set<Combination> kyoto = {
        {true, true, true, true},   {true, true, true, false}, {true, false, true, false},
        {true, false, false, true}, {false, true, true, true}, {false, true, true, false},
        {false, false, false, true}};
    const std::vector<LineId> kyotoLines = {Line5, Line6, Line7, Line8};
    const std::vector<LineId> tokyoLines = {Line9, Line10, Line11};
    const std::vector<LineId> toyohashiLines = {Line38, Line36, Line37};

    sim::Simulation s(at("12:00:00"), 20240601);
    Form& f = s.form();
    for (LabelId label : {Label79, Label89, Label84})
        click(f, label);
    // The moment of switching on counts: that is when Kyoto shows all four.
    std::set<Combination> seenKyoto = {shown(f.board(), kyotoLines)};
    std::set<Combination> seenTokyo = {shown(f.board(), tokyoLines)};
    std::set<Combination> seenToyohashi = {shown(f.board(), toyohashiLines)};
    // Nothing is queued, so the ticks use the simulation's own numbers. Calling the handler
    // directly leaves the clock where it is.
    for (int tick = 0; tick < 5000; ++tick) {
        Timer13_Timer(f);
        seenKyoto.insert(shown(f.board(), kyotoLines));
        seenTokyo.insert(shown(f.board(), tokyoLines));
        seenToyohashi.insert(shown(f.board(), toyohashiLines));
    }
    // Equality of the sets works both ways: nothing outside the pattern turned up, and everything
    // in it was reached. Far fewer ticks could miss a rare combination.
    EXPECT_EQ(seenKyoto, kyoto);
    EXPECT_EQ(seenTokyo, threeLines);
    EXPECT_EQ(seenToyohashi, threeLines);
}

TEST(Sparkles, AGroupSwitchedOffStaysDarkWhileTheTimerRuns)
{
    sim::Simulation s(at("12:00:00"), 7);
    Form& f = s.form();
    click(f, Label57);
    s.runFor(5000);
    // Five seconds of twinkling have left the lines in some mixed state, which this click has to
    // clear completely.
    click(f, Label57);
    s.runFor(30000);
    // The waves keep Timer13 running. If it had stopped, dark lines would prove nothing about the
    // group's flag.
    EXPECT_TRUE(f.board().enabled(TimerId::Timer13));
    for (LineId line : {Line18, Line19, Line20})
        EXPECT_FALSE(f.board().visible(line)) << "Line" << index(line) + 1;
}

}  // namespace
}  // namespace orvenna
