/*
 * Plays journey step lists on a simulated form and checks what they leave on the board and in the
 * form's state. The first test looks at board properties: propertiesSetBy gathers the recorded
 * changes of one step list into a map, and the builders visible, merge and openScene assemble the
 * map it has to equal. The other two tests read the form's state and captions directly; they play
 * several lists on one form, so the order of the calls matters there.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <string>

#include "journey/presets.h"
#include "journey/cue_player.h"
#include "journey/trains.h"
#include "sim/simulation.h"
#include "support/board_values.h"
#include "support/handler_runs.h"

namespace orvenna {
namespace {

using enum LabelId;
using journey::Steps;

using Expected = std::map<std::string, PropertyValue>;

// Stands in the label colours before the steps run, so that a colour written by a step shows as a
// change. A preset that wrote this same value would go unnoticed.
constexpr Colour kSentinel = Colour::rgb(0x123456);
constexpr Colour kUserBack = Colour::rgb(0xAA0001);
constexpr Colour kUserText = Colour::rgb(0xAA0002);

// Applies the steps to boards on which every label, colour and timer first holds
// a value no step writes, once with everything shown and running and once with
// everything hidden and stopped, and collects what the steps changed.
Expected propertiesSetBy(const Steps& steps)
{
    Expected seen;
    // A visibility or enabled flag has just two values, so one starting board cannot reveal both
    // kinds of write. RiverScene hides Label75 and shows Label102: the hide is a change only when
    // starting from shown, the show only when starting from hidden.
    for (bool onBefore : {true, false}) {
        sim::Simulation s(sim::at("12:00:00"));
        Form& f = s.form();
        Board& b = f.board();
        f.state().boardBackColour = kUserBack;
        f.state().boardTextColour = kUserText;
        for (int i = 0; i < kLabelCount; ++i) {
            const auto id = static_cast<LabelId>(i);
            b.setVisible(id, onBefore);
            b.setBackColor(id, kSentinel);
            b.setForeColor(id, kSentinel);
        }
        b.setCaption(Label6, "?");
        for (int i = 0; i < kTimerCount; ++i)
            b.setEnabled(static_cast<TimerId>(i), onBefore);
        // Recording starts after the setup, which keeps the setup's own writes out of the result.
        // BrakeStart, for one, has to come back as an empty map.
        b.recorder().beginFrame();
        journey::playSteps(f, journey::train(journey::TrainId::Kodama405), steps);
        // Both passes fill the same map. A property changed in both is stored once, with the value
        // from the hidden-and-stopped pass, which runs second.
        for (const PropertyChange& c : b.recorder().endFrame())
            seen[support::keyName(c.key)] = c.after;
    }
    return seen;
}

Expected visible(std::span<const LabelId> labels, bool shown)
{
    Expected e;
    for (LabelId id : labels)
        e[std::string(design(id).name) + ".Visible"] = shown;
    return e;
}

// insert keeps the value already present, so when two parts name the same property the earlier
// part wins silently. Keep the parts disjoint.
Expected merge(std::initializer_list<Expected> parts)
{
    Expected all;
    for (const Expected& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

PropertyValue c(std::uint32_t bbggrr) { return Colour::rgb(bbggrr); }

// The three arguments follow the options of OpenScene. buildingShown decides only Label79.Visible;
// that label's ForeColor is expected either way.
Expected openScene(PropertyValue view, bool buildingShown, bool girder)
{
    Expected e =
        merge({visible(std::array{Label75, Label76, Label77, Label78, Label82, Label83, Label90, Label91}, true),
               visible(std::array{Label92}, false), visible(std::array{Label79}, buildingShown)});
    e["Label6.BackColor"] = kUserBack;
    e["Label6.ForeColor"] = kUserText;
    e["Label74.BackColor"] = view;
    e["Label75.ForeColor"] = c(0x008000);
    e["Label76.ForeColor"] = c(0x008000);
    e["Label79.ForeColor"] = c(0xC0C0C0);
    e["Label82.ForeColor"] = c(0x00C000);
    e["Label90.ForeColor"] = c(0x00C000);
    // Leaving the key out is itself a check: the maps are compared whole, so with girder false a
    // step that changes Label102 makes the case fail.
    if (girder)
        e["Label102.Visible"] = false;
    return e;
}

TEST(Presets, SetExactlyThePropertiesTheyListAndNothingElse)
{
    struct Case {
        const char* name;
        Steps steps;
        Expected expected;
    };
    // The numbers 448, 449, 601 and 602 have no entry in the expected maps, because this table
    // sees board properties only. The next test follows 448 and 449 into markerPos.
    const Case cases[] = {
        {"RiverScene", journey::RiverScene(),
         merge({visible(std::array{Label75, Label76, Label77, Label78, Label79, Label82, Label83, Label90, Label91,
                                   Label92},
                        false),
                visible(std::array{Label102}, true),
                {{"Label6.BackColor", c(0xFFFF00)}, {"Label74.BackColor", c(0xFF0000)}}})},
        {"TunnelScene", journey::TunnelScene(),
         merge({visible(std::array{Label75, Label76, Label77, Label78, Label79, Label82, Label83, Label90, Label91},
                        false),
                visible(std::array{Label92}, true),
                {{"Label6.BackColor", c(0)}, {"Label6.ForeColor", c(0xFFFFFF)}, {"Label74.BackColor", c(0)},
                 {"Label75.ForeColor", c(0)}, {"Label76.ForeColor", c(0)}, {"Label79.ForeColor", c(0)},
                 {"Label82.ForeColor", c(0)}, {"Label90.ForeColor", c(0)}}})},
        {"OpenScene", journey::OpenScene(), openScene(c(0xFFFFC0), true, true)},
        {"OpenScene with the building hidden", journey::OpenScene({.buildingHidden = true}),
         openScene(c(0xFFFFC0), false, true)},
        {"OpenScene with the girder untouched", journey::OpenScene({.girderUntouched = true}),
         openScene(c(0xFFFFC0), true, false)},
        {"OpenScene with window view C", journey::OpenScene({.windowView = Colour::rgb(0x6E3300)}),
         openScene(c(0x6E3300), true, true)},
        {"SnowScene", journey::SnowScene(),
         {{"Label75.ForeColor", c(0xFFFFFF)}, {"Label78.ForeColor", c(0xFFFFFF)}, {"Label82.ForeColor", c(0xFFFFFF)},
          {"Label90.ForeColor", c(0xFFFFFF)}, {"Label74.BackColor", c(0x800000)}}},
        {"SnowEnd", journey::SnowEnd(),
         {{"Label75.ForeColor", c(0x008000)}, {"Label78.ForeColor", c(0x008000)}, {"Label82.ForeColor", c(0x00C000)},
          {"Label90.ForeColor", c(0x00C000)}, {"Label74.BackColor", c(0xFFFFC0)}}},
        {"SnowGlitterOff", journey::SnowGlitterOff(),
         merge({visible(roles::greySnowMarks, false), {{"Timer5.Enabled", false}, {"Timer7.Enabled", false}}})},
        {"SnowGlitterOff keeping the marks", journey::SnowGlitterOff({.hideMarks = false}),
         {{"Timer5.Enabled", false}, {"Timer7.Enabled", false}}},
        {"PlatformShown", journey::PlatformShown(),
         merge({visible(roles::platform, true), {{"Label74.BackColor", c(0xC0E0FF)}}})},
        {"PlatformHidden", journey::PlatformHidden(), visible(roles::platform, false)},
        {"Arrive", journey::Arrive("新横浜", 448), {{"Label7.ForeColor", c(0x00FF00)}, {"Timer4.Enabled", true}}},
        {"Depart", journey::Depart("新横浜", 449),
         {{"Label7.ForeColor", colours::buttonText}, {"Label6.Caption", std::string("新横浜を発車しました")}}},
        {"PlatformArrive", journey::PlatformArrive("名古屋", "名古屋 到着", 601),
         merge({visible(roles::platform, true),
                {{"Label74.BackColor", c(0xC0E0FF)}, {"Timer9.Enabled", false},
                 {"Label6.Caption", std::string("名古屋 到着")}, {"Label17.ForeColor", c(0x00FF00)}}})},
        {"PlatformDepart", journey::PlatformDepart("名古屋", "名古屋　発車", 602, Colour::rgb(0x431800)),
         merge({visible(roles::platform, false),
                {{"Label17.ForeColor", colours::buttonText}, {"Label6.Caption", std::string("名古屋　発車")},
                 {"Label74.BackColor", c(0x431800)}}})},
        {"BrakeStart", journey::BrakeStart(), {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(propertiesSetBy(k.steps), k.expected) << k.name;
}

TEST(Presets, StationPresetsSetTheJourneyState)
{
    sim::Simulation s(sim::at("12:00:00"));
    Form& f = s.form();
    const journey::Train& t = journey::train(journey::TrainId::Kodama405);
    // Starts from a moving train, so the speed of 0 further down must come from Arrive.
    f.state().speedKmh = 30;
    journey::playSteps(f, t, journey::Arrive("新横浜", 448));
    EXPECT_EQ(f.state().stopStation, "新横浜");
    EXPECT_EQ(f.state().speedKmh, 0);
    EXPECT_EQ(f.state().markerPos, 448);
    journey::playSteps(f, t, journey::Depart("新横浜", 449));
    EXPECT_EQ(f.state().markerPos, 449);
    EXPECT_EQ(f.state().accelerating, 1);
    journey::playSteps(f, t, journey::BrakeStart());
    EXPECT_EQ(f.state().braking, 1);
}

TEST(Presets, LatchedStepsActOncePerWindow)
{
    sim::Simulation s(sim::at("12:00:00"));
    Form& f = s.form();
    const journey::Train& t = journey::train(journey::TrainId::Kodama405);
    struct RollCase {
        float draw;
        const char* status;
        std::int16_t weather;
    };
    // Both draws lie at the limit: 0.7 itself still gives the dry text and state 2, while 0.70001
    // gives rain and state 1.
    for (const RollCase& k : {RollCase{0.7f, "dry", 2}, RollCase{0.70001f, "雨になりました", 1}}) {
        // State 0 reopens the roll; the state left by the first case would keep the second from
        // drawing.
        f.state().weatherState = 0;
        s.queueRandom({k.draw, 0.99f});
        journey::playSteps(f, t, journey::RainRoll("dry", 1, 2));
        journey::playSteps(f, t, journey::RainRoll("dry", 1, 2));  // latched: no second draw
        EXPECT_EQ(f.board().label(Label6).caption, k.status);
        EXPECT_EQ(f.state().weatherState, k.weather);
        // Reads the second queued number, which would be gone if the repeated step had drawn.
        // Taking it here also leaves the queue empty for the next case.
        EXPECT_EQ(f.random(), 0.99f);
    }
    // State 1 gets the caption that the rain has stopped and stays 1. States 2 and 0 get the
    // caller's other text and end at 0.
    for (const auto& [weather, status, after] :
         {std::tuple{1, "雨が　やみました", 1}, std::tuple{2, "other", 0}, std::tuple{0, "other", 0}}) {
        f.state().weatherState = static_cast<std::int16_t>(weather);
        journey::playSteps(f, t, journey::RainEnd(1, "other"));
        EXPECT_EQ(f.board().label(Label6).caption, status);
        EXPECT_EQ(f.state().weatherState, after);
    }
    for (const auto& [draw, status] : {std::pair{0.5f, "A"}, std::pair{0.50001f, "B"}}) {
        // Clears the latch of RandomLine, as the second pair has to draw again on the same form.
        f.state().randomCueDone = 0;
        s.queueRandom({draw, 0.25f});
        journey::playSteps(f, t, journey::RandomLine(0.5f, "A", "B"));
        journey::playSteps(f, t, journey::RandomLine(0.5f, "A", "B"));
        EXPECT_EQ(f.board().label(Label6).caption, status);
        EXPECT_EQ(f.random(), 0.25f);
    }
}

}  // namespace
}  // namespace orvenna
