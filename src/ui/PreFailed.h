// The continue offer shown when a level runs out of moves or seconds: each time it is shown it
// writes the continue's price on its buy button, shows the button's picture for the level's
// limit, and ticks the two goals (the level's goal, the first star) met or not.
#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;
class Image;
class Label;

class PreFailed : public Component {
  public:
    std::vector<Sprite> buyButtons;  // the buy button's picture: 0 on moves, 1 on time levels
    Ref<Image> buyButton;
    Ref<GameObject> buy;  // the buy button, hidden where the game sells nothing
    Ref<Label> price;     // the continue's price on it
    // The tick and the cross of the two goals: the level's goal, the first star.
    std::array<Ref<GameObject>, 2> goalMet, goalMissed;
    int FailedCost = 0;  // copied from the level controller when shown

    void OnEnable() override;
    void SetTargets();

  private:
    void Mark(size_t goal, bool met) const;
};

}  // namespace vo
