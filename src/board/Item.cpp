#include "board/Item.h"

#include "board/Board.h"
#include "board/ItemSteps.h"
#include "board/Square.h"

namespace vo {

namespace {

ItemSteps* Steps() {
    Board* board = Board::Current();
    return board ? board->itemSteps : nullptr;
}

}  // namespace

void Item::Update() {
    ItemSteps* steps = Steps();
    // A kind requested by hand (debugType) is taken on; an item on its way out keeps its kind, or
    // a package cleared for its last blast would come back.
    if (currentType != ItemsTypes::INGREDIENT && currentType != debugType && !destroying &&
        nextType != debugType) {
        nextType = debugType;
        if (steps) steps->ChangeType(*this);
    }
    // Only a pressed item has a drag to follow; every item asks every frame, so the others stop
    // here.
    if (steps && dragThis) steps->DragStep(*this);
    // Until its kind or the kind asked for changes (an ingredient's and a leaving item's never
    // do) or a drag starts, the step above does nothing: the item leaves the walk, and those
    // writes wake it (WakeUpdate).
    if (!dragThis &&
        (currentType == debugType || currentType == ItemsTypes::INGREDIENT || destroying))
        RestUpdate();
}

bool Item::OnMessage(std::string_view name) {
    if (name == "SetAppeared") {
        SetAppeared();
        return true;
    }
    if (name == "SetAnimationDestroyingFinished") {
        if (ItemSteps* steps = Steps())
            steps->SetAnimationDestroyingFinished(*this);
        else
            animationFinished = true;  // no level: nothing waits for the rest of a destruction
        return true;
    }
    return false;
}

}  // namespace vo
