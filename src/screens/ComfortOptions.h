// The rows of the player's comfort options in the settings window: "ReduceMotion", "GameSpeed"
// and "TapToSwap", one wide button each, stacked downwards from `top` (canvas pixels in the
// panel). Returns the height they take.
#pragma once

#include "platform/Math.h"

namespace vo {

class GameObject;

namespace screens {

float AddComfortOptions(GameObject* panel, Vec2 top);

}  // namespace screens
}  // namespace vo
