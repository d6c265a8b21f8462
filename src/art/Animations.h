// Animator controllers for the game's pieces and windows. Every clip changes only the object's
// own scale (and rotation, for debris) and the alpha of its picture, relative to the values the
// object rests at (see AnimatedLook), so scales the game sets are never overwritten.
//
// ItemAnimator: entry "appear" (0.25 s pop-in, event "SetAppeared" at its end) -> "idle".
//   Triggers "appear" (from any state, restarts the pop-in), "destroy" (0.25 s shrink and fade,
//   event "SetAnimationDestroyingFinished" at its end, for items that got no explosion), "stop"
//   (landing squash), "tip" (hint pulse), "disAppear" (fade out); while the flag "package_idle"
//   is true an idle item wobbles in "package_idle". "stop" and "tip" never cut a pop-in short.
// ExplosionAnimator: entry "explode" (0.3 s burst, event "SetAnimationDestroyingFinished" at
//   0.27 s) -> hidden "idle". Trigger "stop" hides it; setting the integer "color" to a fruit
//   colour (0..5) while hidden plays it again; the colour tints the burst (10: untinted).
// WindowAnimator: entry "open" (0.3 s pop, event "OnFinished" at its end) -> "shown"; triggers
//   "open" and "close". A window that is shown again should fire "open".
// BannerAnimator: entry "show" (2.2 s: pop in, hold, fade out, event "OnFinished" at its end)
//   -> hidden "done"; trigger "show" plays it again.
// BonusAnimator: the five-second badge: entry "idle" (a gentle pulse), "5secfly" (1 s, grows and
//   fades; trigger or Play).
// DebrisAnimator: entry "idle" (still), "BrickRotate" (1.5 s spin, shrink and fade; trigger or
//   Play), "Knock" (0.25 s squash of a hit that does not break it, back to "idle").
// JamAnimator: entry "idle" (still), "JamGrow" (0.4 s spread in from small, back to "idle"),
//   "JamSquelch" (0.45 s splat that swells and fades, ending hidden).
// SwirlAnimator: entry "swirl" (0.45 s: a spin that grows and fades), then hidden "done".
#pragma once

#include <memory>

#include "platform/Animator.h"

namespace vo::art {

std::shared_ptr<const AnimatorController> ItemAnimator();
std::shared_ptr<const AnimatorController> ExplosionAnimator();
std::shared_ptr<const AnimatorController> WindowAnimator();
std::shared_ptr<const AnimatorController> BannerAnimator();
std::shared_ptr<const AnimatorController> BonusAnimator();
std::shared_ptr<const AnimatorController> DebrisAnimator();
std::shared_ptr<const AnimatorController> JamAnimator();
std::shared_ptr<const AnimatorController> SwirlAnimator();

}  // namespace vo::art
