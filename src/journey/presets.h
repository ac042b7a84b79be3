/*
 * Builds the step lists that cues share. Each preset only records steps and their texts; playSteps
 * carries them out in list order when the cue's minute comes, and is called again at each tick
 * while the cue's window lasts, so a preset must bear repetition. Bigger presets are joined from
 * smaller ones, later steps overriding earlier ones on the same control. Being constexpr, they can
 * run while packScript makes a train's table.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "board/control_roles.h"
#include "board/route_map.h"
#include "journey/cue.h"
#include "language/placeholders.h"
#include "platform/raise_error.h"

namespace orvenna::journey {

// The station label of a station's name on the route map; a name that is none
// of the map's does not compile in a table.
constexpr LabelId stationLabel(std::string_view station)
{
    for (const MapStation& s : mapStations())
        if (s.name == station)
            return s.label;
    raiseError(std::invalid_argument("no such station on the route map"));
}

// The station whose name a label of the route map shows, if it is one.
constexpr std::optional<std::string_view> stationOf(LabelId label)
{
    for (const MapStation& s : mapStations())
        if (s.label == label)
            return s.name;
    return std::nullopt;
}

// ---- Presets ----
struct OpenSceneVariant {
    bool buildingHidden = false;          // Label79 hidden instead of shown
    bool girderUntouched = false;         // the Label102 step left out
    std::optional<Colour> windowView = {};  // Label74 background instead of pale sky blue
};
// With hideMarks false the two timers still stop, but the three labels keep whatever visibility
// they had.
struct SnowGlitterOffVariant {
    bool hideMarks = true;                // hide Label49, Label50, Label54
};

namespace preset {
inline constexpr Colour kSilver = Colour::rgb(0xC0C0C0);
inline constexpr Colour kNavy = Colour::rgb(0x800000);

constexpr Steps steps(std::initializer_list<Steps> parts)
{
    // append moves each part's text offsets past the characters already held: after a part with 5
    // characters, the next part's text at offset 0 lies at 5.
    Steps all;
    for (const Steps& part : parts)
        all.append(part);
    return all;
}
}  // namespace preset

constexpr Steps RiverScene()
{
    using enum LabelId;
    using namespace colours;
    return preset::steps({background(Label6, cyan), show(Label102), background(Label74, blue),
                          hide(Label75), hide(Label76), hide(Label77), hide(Label78), hide(Label79),
                          hide(Label82), hide(Label83), hide(Label90), hide(Label91), hide(Label92)});
}

// Label102 is left alone, so one shown by RiverScene stays shown. The labels blackened here stay
// black if shown again, until a step such as those in OpenScene recolours them.
constexpr Steps TunnelScene()
{
    using enum LabelId;
    using namespace colours;
    return preset::steps({background(Label6, black), text(Label6, white), background(Label74, black),
                          hide(Label75), text(Label75, black), hide(Label76), text(Label76, black),
                          hide(Label77), hide(Label78), hide(Label79), text(Label79, black),
                          hide(Label82), text(Label82, black), hide(Label83), hide(Label90),
                          text(Label90, black), hide(Label91), show(Label92)});
}

constexpr Steps OpenScene(OpenSceneVariant variant = {})
{
    using enum LabelId;
    using namespace colours;
    // Step is spelled out because going from UserBoardColours to Steps would take two user-defined
    // conversions, and the language applies only one implicitly.
    Steps all = preset::steps({Step(step::UserBoardColours{}),
                               background(Label74, variant.windowView.value_or(paleSkyBlue)),
                               show(Label75), text(Label75, treeGreen), show(Label76), text(Label76, treeGreen),
                               show(Label77), show(Label78),
                               variant.buildingHidden ? hide(Label79) : show(Label79), text(Label79, preset::kSilver),
                               show(Label82), text(Label82, lightGreen), show(Label83),
                               show(Label90), text(Label90, lightGreen), show(Label91), hide(Label92)});
    if (!variant.girderUntouched)
        all.append(hide(Label102));
    return all;
}

constexpr Steps SnowScene()
{
    using enum LabelId;
    using namespace colours;
    return preset::steps({text(Label75, white), text(Label78, white), text(Label82, white),
                          text(Label90, white), background(Label74, preset::kNavy)});
}

// Writes fixed colours, not those in place before the snow, so a windowView given to OpenScene is
// not brought back. Label78 needs this preset, since OpenScene shows it without setting its text
// colour.
constexpr Steps SnowEnd()
{
    using enum LabelId;
    using namespace colours;
    return preset::steps({text(Label75, treeGreen), text(Label78, treeGreen), text(Label82, lightGreen),
                          text(Label90, lightGreen), background(Label74, paleSkyBlue)});
}

constexpr Steps SnowGlitterOff(SnowGlitterOffVariant variant = {})
{
    using enum LabelId;
    Steps all = preset::steps({disable(TimerId::Timer5), disable(TimerId::Timer7)});
    if (variant.hideMarks)
        all.append(preset::steps({hide(Label49), hide(Label50), hide(Label54)}));
    return all;
}

constexpr Steps PlatformShown()
{
    Steps all = background(roles::windowView, colours::platformView);
    for (LabelId part : roles::platform)
        all.append(show(part));
    return all;
}

// Leaves the window view's background as PlatformShown set it; PlatformDepart adds the step that
// replaces it.
constexpr Steps PlatformHidden()
{
    Steps all;
    for (LabelId part : roles::platform)
        all.append(hide(part));
    return all;
}

// The station's characters are copied into the list, so the caller's string need not outlive the
// call.
constexpr Steps Arrive(std::string_view station, int pos)
{
    return preset::steps({text(stationLabel(station), colours::green),
                          Steps::withText(station, [](Text t) { return Step(step::SetStopStation{t}); }),
                          Step(step::EnableStopTimer{}), speedKmh(0), marker(pos)});
}

constexpr Steps Depart(std::string_view station, int pos)
{
    // Collects the filled-in caption, such as 東京を発車しました for 東京. The buffer may end with this
    // function because status copies the characters into its own list.
    std::vector<char> departed;
    language::fillInto("{station}を発車しました", {{"station", station}},
                       [&departed](std::string_view piece) { departed.insert(departed.end(), piece.begin(), piece.end()); });
    return preset::steps({marker(pos), accelerating(1), text(stationLabel(station), colours::buttonText),
                          status(std::string_view(departed.data(), departed.size()))});
}

constexpr Steps PlatformArrive(std::string_view station, std::string_view text, int pos)
{
    // The journey:: prefix is needed here because the parameter named text hides the function of
    // that name.
    return preset::steps({PlatformShown(), Step(step::DisableScroller{}), status(text), speedKmh(0),
                          journey::text(stationLabel(station), colours::green), marker(pos)});
}

constexpr Steps PlatformDepart(std::string_view station, std::string_view text, int pos,
                               std::optional<Colour> windowView = std::nullopt)
{
    return preset::steps({PlatformHidden(), Step(step::ChimeOnce{}), marker(pos),
                          journey::text(stationLabel(station), colours::buttonText), accelerating(1), status(text),
                          background(roles::windowView, windowView.value_or(colours::paleSkyBlue))});
}

// Sets only the flag. JourneyTick runs the speed model after the cue's steps, so the flag is
// already set for that same tick.
constexpr Steps BrakeStart() { return braking(1); }

constexpr Steps ChimeOnce() { return Step(step::ChimeOnce{}); }

constexpr Steps RandomLine(float p, std::string_view a, std::string_view b)
{
    // Both texts are kept in the list, since the choice between them waits until the step is
    // played and is not fixed in the table.
    return Steps::withTexts(a, b, [p](Text ta, Text tb) { return Step(step::RandomLine{p, ta, tb}); });
}

constexpr Steps RainRoll(std::string_view dryText, int rainValue, int dryValue)
{
    return Steps::withText(dryText, [=](Text t) {
        return Step(step::RainRoll{t, static_cast<std::int16_t>(rainValue), static_cast<std::int16_t>(dryValue)});
    });
}

constexpr Steps RainEnd(int value, std::string_view otherText)
{
    // The value comes before the text here, the reverse of RainRoll, and is narrowed to 16 bits.
    return Steps::withText(otherText,
                           [=](Text t) { return Step(step::RainEnd{static_cast<std::int16_t>(value), t}); });
}

}  // namespace orvenna::journey
