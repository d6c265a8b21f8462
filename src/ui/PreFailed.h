// The continue offer shown when a level runs out of moves or seconds: each time it is shown it
// writes the continue's price on its buy button, shows the button's picture for the level's
// limit, and ticks the two goals (the level's goal, the first star) met or not.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class Image;

class PreFailed : public Component {
  public:
    std::vector<Sprite> buyButtons;  // the buy button's picture: 0 on moves, 1 on time levels
    Ref<Image> buyButton;
    int FailedCost = 0;  // copied from the level controller when shown

    void OnEnable() override;
    void SetTargets();
};

}  // namespace vo
