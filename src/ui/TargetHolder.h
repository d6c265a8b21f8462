// A holder of the level's goal kind and number that outlives a change of screen. Nothing reads
// it yet; it is kept for layouts that carry it.
#pragma once

#include "board/BoardTypes.h"
#include "platform/Component.h"

namespace vo {

class TargetHolder : public Component {
  public:
    static thread_local Target target;
    static thread_local int level;

    void Awake() override;
};

}  // namespace vo
