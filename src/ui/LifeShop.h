// The life shop "LiveShop": each time it is shown, its refill button "Image/BuyLife" shows the
// refill price on its "Price"; the button is hidden in a build without in-game purchases.
#pragma once

#include "platform/Component.h"

namespace vo {

class LifeShop : public Component {
  public:
    int CostIfRefill = 12;  // coins for a full refill

    void OnEnable() override;
};

}  // namespace vo
