// The prize picture of the reward window "Reward": the coin or the heart a watched video paid.
#pragma once

#include <string_view>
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
    // "SetIconSprite:0" and "SetIconSprite:1", for the profile, which sits below the menus.
    bool OnMessage(std::string_view message) override;
};

}  // namespace vo
