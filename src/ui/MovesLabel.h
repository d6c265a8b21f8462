// The picture beside the head-up display's limit counter: moves on a move-limited level, a clock
// on a timed one. It chooses each time it is shown, and again each frame: the head-up display is
// shown before the level's file is read, so the first choice may still be the last level's.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"

namespace vo {

class MovesLabel : public Component {
  public:
    std::vector<Sprite> sprites;  // 0: moves, 1: time

    void OnEnable() override;
    void Update() override;

  private:
    void Choose();
};

}  // namespace vo
