#include "match/ItemAnimEvents.h"

#include "board/Item.h"

namespace vo {

bool ItemAnimEvents::OnMessage(std::string_view name) {
    if (name != "SetAnimationDestroyingFinished") return false;
    SetAnimationDestroyingFinished();
    return true;
}

void ItemAnimEvents::SetAnimationDestroyingFinished() {
    // The item may be gone (its board cleared) while its explosion still plays.
    if (Item* it = item.Get()) it->SetAnimationDestroyingFinished();
}

}  // namespace vo
