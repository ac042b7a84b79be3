#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "values/control_ids.h"

namespace orvenna::animation {

// The sparkle groups in the order Timer13 serves them; a group's enumerator is
// also its index in JourneyState::sparkleOn.
enum class SparkleGroupId : std::size_t {
    Kyoto, Tokyo, ShinYokohama, Odawara, Atami, Mishima, ShinFuji, Shizuoka,
    Kakegawa, Hamamatsu, Toyohashi, MikawaAnjo, Nagoya, GifuHashima, Maibara, ShinOsaka
};
inline constexpr std::size_t kSparkleGroupCount = 16;

enum class SparklePattern { ThreeLine, FourLine };

// The dotted lines across one station label, in pattern order A, B, C (D).
struct SparkleGroup {
    SparklePattern pattern;
    std::array<LineId, 4> slots;  // a three-line group leaves the last slot unused
    std::size_t lineCount;

    std::span<const LineId> lines() const { return {slots.data(), lineCount}; }
};

const std::array<SparkleGroup, kSparkleGroupCount>& sparkleGroups();
const SparkleGroup& sparkleGroup(SparkleGroupId id);

}  // namespace orvenna::animation
