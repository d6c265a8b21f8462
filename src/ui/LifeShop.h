// The life shop "LiveShop": each time it is shown, its refill button "Image/BuyLife" shows the
// refill price on its "Price"; the button is hidden in a build without in-game purchases.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;
class Label;

class LifeShop : public Component {
  public:
    int CostIfRefill = 12;  // coins for a full refill
    Ref<GameObject> buy;    // the refill button, hidden where the game sells nothing
    Ref<Label> price;       // the refill's price on it

    void OnEnable() override;
};

}  // namespace vo
