// The prize picture of the reward window "Reward": the coin or the heart a watched video paid.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class Image;

class RewardIcon : public Component {
  public:
    std::vector<Sprite> sprites;  // 0: coins, 1: lives
    Ref<Image> icon;

    void SetIconSprite(int i);
};

}  // namespace vo
