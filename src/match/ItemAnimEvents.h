// Sits on a pooled explosion effect and forwards the end of its animation to the item it was lent
// to, so that item's destruction can go on.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Item;

class ItemAnimEvents : public Component {
  public:
    Ref<Item> item;  // the item the explosion plays for; none while it is in the pool

    bool OnMessage(std::string_view name) override;
    void SetAnimationDestroyingFinished();
};

}  // namespace vo
