#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "board/colour.h"

namespace orvenna {

// The variables that all handlers share. Integers are 16-bit signed, as the
// behaviour's arithmetic expects; flags hold 0 or 1.
struct JourneyState {
    std::int16_t nowMinute = 0;
    std::int16_t braking = 0;
    std::int16_t accelerating = 0;
    std::int16_t speedKmh = 0;
    std::string stopStation;
    std::int16_t stopSeconds = 0;
    std::int16_t markerPos = 0;
    std::int16_t chimeOff = 0;
    std::string lastToiletTime;
    std::int16_t weatherState = 0;
    std::array<std::int16_t, 5> scrollStep{};  // scrollStep1 to scrollStep5
    std::int16_t chimePlayed = 0;
    std::int16_t randomCueDone = 0;
    Colour pickedColour;
    Colour boardTextColour;
    Colour boardBackColour;
    std::array<std::int16_t, 16> sparkleOn{};
    std::int16_t nightSkyPaused = 0;
    std::int16_t starTwinkleCountA = 0;
    std::int16_t starTwinkleCountB = 0;
};

// 16-bit addition that wraps like the hardware instead of overflowing.
constexpr std::int16_t add16(std::int16_t a, int b)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a + b));
}

using StateValue = std::variant<std::int16_t, std::string, Colour>;

// Calls visit(name, value) for every field in declaration order; the elements of
// the arrays are named scrollStep1 to scrollStep5 and sparkleOn[0] to sparkleOn[15].
template <class Visit>
void forEachField(const JourneyState& s, Visit&& visit)
{
    static constexpr std::array<std::string_view, 5> kScrollNames = {
        "scrollStep1", "scrollStep2", "scrollStep3", "scrollStep4", "scrollStep5"};
    static constexpr std::array<std::string_view, 16> kSparkleNames = {
        "sparkleOn[0]",  "sparkleOn[1]",  "sparkleOn[2]",  "sparkleOn[3]",
        "sparkleOn[4]",  "sparkleOn[5]",  "sparkleOn[6]",  "sparkleOn[7]",
        "sparkleOn[8]",  "sparkleOn[9]",  "sparkleOn[10]", "sparkleOn[11]",
        "sparkleOn[12]", "sparkleOn[13]", "sparkleOn[14]", "sparkleOn[15]"};
    visit("nowMinute", StateValue(s.nowMinute));
    visit("braking", StateValue(s.braking));
    visit("accelerating", StateValue(s.accelerating));
    visit("speedKmh", StateValue(s.speedKmh));
    visit("stopStation", StateValue(s.stopStation));
    visit("stopSeconds", StateValue(s.stopSeconds));
    visit("markerPos", StateValue(s.markerPos));
    visit("chimeOff", StateValue(s.chimeOff));
    visit("lastToiletTime", StateValue(s.lastToiletTime));
    visit("weatherState", StateValue(s.weatherState));
    for (std::size_t i = 0; i < s.scrollStep.size(); ++i)
        visit(kScrollNames[i], StateValue(s.scrollStep[i]));
    visit("chimePlayed", StateValue(s.chimePlayed));
    visit("randomCueDone", StateValue(s.randomCueDone));
    visit("pickedColour", StateValue(s.pickedColour));
    visit("boardTextColour", StateValue(s.boardTextColour));
    visit("boardBackColour", StateValue(s.boardBackColour));
    for (std::size_t i = 0; i < s.sparkleOn.size(); ++i)
        visit(kSparkleNames[i], StateValue(s.sparkleOn[i]));
    visit("nightSkyPaused", StateValue(s.nightSkyPaused));
    visit("starTwinkleCountA", StateValue(s.starTwinkleCountA));
    visit("starTwinkleCountB", StateValue(s.starTwinkleCountB));
}

}  // namespace orvenna
