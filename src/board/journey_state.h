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

// Calls visit(name, a, b) with the same field of two states, for every field in
// declaration order; the elements of the arrays are named scrollStep1 to
// scrollStep5 and sparkleOn[0] to sparkleOn[15].
template <class Visit>
void forEachFieldPair(const JourneyState& a, const JourneyState& b, Visit&& visit)
{
    static constexpr std::array<std::string_view, 5> kScrollNames = {
        "scrollStep1", "scrollStep2", "scrollStep3", "scrollStep4", "scrollStep5"};
    static constexpr std::array<std::string_view, 16> kSparkleNames = {
        "sparkleOn[0]",  "sparkleOn[1]",  "sparkleOn[2]",  "sparkleOn[3]",
        "sparkleOn[4]",  "sparkleOn[5]",  "sparkleOn[6]",  "sparkleOn[7]",
        "sparkleOn[8]",  "sparkleOn[9]",  "sparkleOn[10]", "sparkleOn[11]",
        "sparkleOn[12]", "sparkleOn[13]", "sparkleOn[14]", "sparkleOn[15]"};
    visit("nowMinute", a.nowMinute, b.nowMinute);
    visit("braking", a.braking, b.braking);
    visit("accelerating", a.accelerating, b.accelerating);
    visit("speedKmh", a.speedKmh, b.speedKmh);
    visit("stopStation", a.stopStation, b.stopStation);
    visit("stopSeconds", a.stopSeconds, b.stopSeconds);
    visit("markerPos", a.markerPos, b.markerPos);
    visit("chimeOff", a.chimeOff, b.chimeOff);
    visit("lastToiletTime", a.lastToiletTime, b.lastToiletTime);
    visit("weatherState", a.weatherState, b.weatherState);
    for (std::size_t i = 0; i < a.scrollStep.size(); ++i)
        visit(kScrollNames[i], a.scrollStep[i], b.scrollStep[i]);
    visit("chimePlayed", a.chimePlayed, b.chimePlayed);
    visit("randomCueDone", a.randomCueDone, b.randomCueDone);
    visit("pickedColour", a.pickedColour, b.pickedColour);
    visit("boardTextColour", a.boardTextColour, b.boardTextColour);
    visit("boardBackColour", a.boardBackColour, b.boardBackColour);
    for (std::size_t i = 0; i < a.sparkleOn.size(); ++i)
        visit(kSparkleNames[i], a.sparkleOn[i], b.sparkleOn[i]);
    visit("nightSkyPaused", a.nightSkyPaused, b.nightSkyPaused);
    visit("starTwinkleCountA", a.starTwinkleCountA, b.starTwinkleCountA);
    visit("starTwinkleCountB", a.starTwinkleCountB, b.starTwinkleCountB);
}

}  // namespace orvenna
