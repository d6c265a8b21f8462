// Animator controllers of the two boost effects placed on the board. Each plays once, calls the
// effect's "ShowEffect" at its peak and "OnFinished:<kind>" at its end, then rests hidden.
//
// BombBoostAnimator: 0.8 s. The bomb grows in and swells (0 .. 0.5 s), "ShowEffect" at 0.5 s,
//   flashes out, "OnFinished:Bomb" at 0.8 s.
// RandomColorBoostAnimator: 0.6 s. The sparkle turns and grows, "ShowEffect" at 0.3 s, fades,
//   "OnFinished:Random_color" at 0.6 s.
// Both animate only the effect object's own scale and the alpha of its picture.
#pragma once

#include <memory>

#include "platform/Animator.h"

namespace vo::art {

std::shared_ptr<const AnimatorController> BombBoostAnimator();
std::shared_ptr<const AnimatorController> RandomColorBoostAnimator();

}  // namespace vo::art
