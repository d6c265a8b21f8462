/*
 * Keeps its object across screen changes; goal and level are per-thread statics.
 */
#include "ui/TargetHolder.h"

#include "platform/World.h"

namespace vo {

thread_local Target TargetHolder::target = Target::SCORE;
thread_local int TargetHolder::level = 0;

void TargetHolder::Awake() {
    world().DontDestroyOnLoad(gameObject());
}

}  // namespace vo
