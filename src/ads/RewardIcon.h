// The picture of what a rewarded video paid, on the window "Reward": index 0 the coin picture,
// index 1 the life picture.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Ref.h"

namespace vo {

class Image;

class RewardIcon : public Component {
  public:
    std::vector<Sprite> sprites;
    Ref<Image> icon;
    void SetIconSprite(int i);
};

}  // namespace vo
