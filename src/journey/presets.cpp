/*
 * Builds the larger presets that cue scripts are written with, by joining single steps into one
 * list. Calling a preset changes nothing on the board; the effect comes when its steps are played.
 * Many presets are counterparts working on the same labels: what a tunnel, snow or an arrival
 * changes, the open scene, the end of snow or a departure sets back. A label added to one side
 * therefore usually needs its step on the other.
 */
#include <array>
#include <stdexcept>
#include <utility>

#include "board/control_roles.h"
#include "board/route_map.h"
#include "journey/cue.h"
#include "language/placeholders.h"

namespace orvenna::journey {

using enum LabelId;
using namespace colours;

namespace {
constexpr Colour kSilver = Colour::rgb(0xC0C0C0);
constexpr Colour kNavy = Colour::rgb(0x800000);

constexpr std::array kPlatform = {Label108, Label109, Label110, Label111, Label112,
                                  Label113, Label114, Label115, Label116};

// Serves stationOf, while stationLabel searches mapStations(); the two must agree, or a label no
// longer leads back to its own name.
constexpr std::array<std::pair<std::string_view, LabelId>, 16> kStations = {{
    {"東京", Label1},    {"新横浜", Label7},  {"小田原", Label8},  {"熱海", Label9},
    {"三島", Label10},   {"新富士", Label11}, {"静岡", Label12},   {"掛川", Label13},
    {"浜松", Label14},   {"豊橋", Label15},   {"三河安城", Label16}, {"名古屋", Label17},
    {"岐阜羽島", Label2}, {"米原", Label18},   {"京都", Label3},    {"新大阪", Label19},
}};

// Keeps the order of the parts. Appending shifts text offsets: a text at 0 joined after 10 kept
// characters lies at 10.
Steps steps(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps& part : parts)
        all.append(part);
    return all;
}

}  // namespace

// The name must match exactly; an unknown one throws instead of giving some other label.
LabelId stationLabel(std::string_view station)
{
    for (const MapStation& s : mapStations())
        if (s.name == station)
            return s.label;
    throw std::invalid_argument("no station named " + std::string(station));
}

// Gives nullopt for a label that is no station. The returned view refers to a string literal, so
// it stays valid.
std::optional<std::string_view> stationOf(LabelId label)
{
    for (const auto& [name, station] : kStations)
        if (station == label)
            return name;
    return std::nullopt;
}

Steps RiverScene()
{
    return steps({background(Label6, cyan), show(Label102), background(Label74, blue),
                  hide(Label75), hide(Label76), hide(Label77), hide(Label78), hide(Label79),
                  hide(Label82), hide(Label83), hide(Label90), hide(Label91), hide(Label92)});
}

// Some hidden labels are blackened too, so showing them again is not enough: OpenScene also sets
// their text colours.
Steps TunnelScene()
{
    return steps({background(Label6, black), text(Label6, white), background(Label74, black),
                  hide(Label75), text(Label75, black), hide(Label76), text(Label76, black),
                  hide(Label77), hide(Label78), hide(Label79), text(Label79, black),
                  hide(Label82), text(Label82, black), hide(Label83), hide(Label90),
                  text(Label90, black), hide(Label91), show(Label92)});
}

// The board's colours are looked up when the step is played, so a colour the user picked meanwhile
// counts. Label79 is coloured even when hidden, which clears the tunnel's black before it is next
// shown.
Steps OpenScene(OpenSceneVariant variant)
{
    Steps all = steps({Step(step::UserBoardColours{}),
                       background(Label74, variant.windowView.value_or(paleSkyBlue)),
                       show(Label75), text(Label75, treeGreen), show(Label76), text(Label76, treeGreen),
                       show(Label77), show(Label78),
                       variant.buildingHidden ? hide(Label79) : show(Label79), text(Label79, kSilver),
                       show(Label82), text(Label82, lightGreen), show(Label83),
                       show(Label90), text(Label90, lightGreen), show(Label91), hide(Label92)});
    // With girderUntouched, Label102 stays as it is, for instance visible after RiverScene.
    if (!variant.girderUntouched)
        all.append(hide(Label102));
    return all;
}

Steps SnowScene()
{
    return steps({text(Label75, white), text(Label78, white), text(Label82, white),
                  text(Label90, white), background(Label74, kNavy)});
}

// Among these presets only this one turns Label78 green again, since OpenScene shows it without
// colouring it. It also sets Label74, so an OpenScene with its own windowView has to come after
// it.
Steps SnowEnd()
{
    return steps({text(Label75, treeGreen), text(Label78, treeGreen), text(Label82, lightGreen),
                  text(Label90, lightGreen), background(Label74, paleSkyBlue)});
}

Steps SnowGlitterOff(SnowGlitterOffVariant variant)
{
    Steps all = steps({disable(TimerId::Timer5), disable(TimerId::Timer7)});
    // Disabling the timers does not hide the marks; without hideMarks they stay as they last were.
    if (variant.hideMarks)
        all.append(steps({hide(Label49), hide(Label50), hide(Label54)}));
    return all;
}

Steps PlatformShown()
{
    Steps all = background(roles::windowView, colours::platformView);
    for (LabelId part : roles::platform)
        all.append(show(part));
    return all;
}

// Hides the parts but leaves the background that PlatformShown set; PlatformDepart gives Label74
// its new colour.
Steps PlatformHidden()
{
    Steps all;
    for (LabelId part : roles::platform)
        all.append(hide(part));
    return all;
}

Steps Arrive(std::string_view station, int pos)
{
    return steps({text(stationLabel(station), green), Step(step::SetStopStation{std::string(station)}),
                  Step(step::EnableStopTimer{}),
                  speedKmh(0), marker(pos)});
}

Steps Depart(std::string_view station, int pos)
{
    // status copies the characters into its own list, so the temporary string from fill need not
    // outlive the call.
    return steps({marker(pos), accelerating(1), text(stationLabel(station), buttonText),
                  status(language::fill("{station}を発車しました", {{"station", station}}))});
}

Steps PlatformArrive(std::string_view station, std::string_view text, int pos)
{
    return steps({PlatformShown(), Step(step::DisableScroller{}), status(text), speedKmh(0),
                  journey::text(stationLabel(station), green), marker(pos)});
}

Steps PlatformDepart(std::string_view station, std::string_view text, int pos,
                     std::optional<Colour> windowView)
{
    // ChimeOnce sounds only while chimePlayed is 0 and nothing here clears it, so a script has to
    // set chimePlayed(0) before the next departure that should chime.
    return steps({PlatformHidden(), ChimeOnce(), marker(pos), journey::text(stationLabel(station), buttonText),
                  accelerating(1), status(text), background(Label74, windowView.value_or(paleSkyBlue))});
}

Steps BrakeStart() { return braking(1); }

Steps ChimeOnce() { return Step(step::ChimeOnce{}); }

Steps RandomLine(float p, std::string_view a, std::string_view b)
{
    return Step(step::RandomLine{p, std::string(a), std::string(b)});
}

Steps RainRoll(std::string_view dryText, int rainValue, int dryValue)
{
    return Step(step::RainRoll{std::string(dryText), static_cast<std::int16_t>(rainValue),
                               static_cast<std::int16_t>(dryValue)});
}

// The value must equal the rainValue of the RainRoll before it. After a roll that stored 2, an end
// with 3 would show otherText and clear weatherState as if it had stayed dry.
Steps RainEnd(int value, std::string_view otherText)
{
    return Step(step::RainEnd{static_cast<std::int16_t>(value), std::string(otherText)});
}

}  // namespace orvenna::journey
