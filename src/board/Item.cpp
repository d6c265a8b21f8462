#include "board/Item.h"

#include "board/Square.h"
#include "play/LevelManager.h"

namespace vo {

void Item::Update() {
    COLORView = COLOR;
    // A kind requested by hand (debugType) is taken on; an item on its way out keeps its kind, or
    // a package cleared for its last blast would come back.
    if (currentType != ItemsTypes::INGREDIENT && currentType != debugType && !destroying &&
        nextType != debugType) {
        nextType = debugType;
        ChangeType();
    }
    DragStep();
}

bool Item::OnMessage(std::string_view name) {
    if (name == "SetAppeared") {
        SetAppeared();
        return true;
    }
    if (name == "SetAnimationDestroyingFinished") {
        SetAnimationDestroyingFinished();
        return true;
    }
    return false;
}

}  // namespace vo
