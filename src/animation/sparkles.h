#pragma once

#include "animation/sparkle_groups.h"
#include "board/handlers.h"

namespace orvenna {
class Form;
}

namespace orvenna::animation {

// A click on a landmark of the group: switches it on with all its lines shown,
// or off with all hidden. The Shin-Osaka group also pauses the night sky.
void toggleSparkleGroup(Form& form, SparkleGroupId group);

// Once a second: the waves at Shonan twinkle and every group that is on flickers.
void Timer13_Timer(Form& form);

// Timer13_Timer and the landmark clicks Label6_Click ... Label128_Click.
void registerSparkleHandlers(Handlers& handlers);

}  // namespace orvenna::animation
