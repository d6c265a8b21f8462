/*
 * Registers the cascade as its board's item-step handler for its lifetime, forwarding each step to
 * the item; the destructor leaves a handler set later in place.
 */
#include "match/Cascade.h"

#include "board/Item.h"
#include "match/CombineManager.h"

namespace vo {

Cascade::Cascade(Component& owner, Board& board_) : board(board_), owner_(owner) {
    board.itemSteps = this;
}

Cascade::~Cascade() {
    if (board.itemSteps == this) board.itemSteps = nullptr;
}

void Cascade::ChangeType(Item& item) {
    item.ChangeType();
}

void Cascade::DragStep(Item& item) {
    item.DragStep();
}

void Cascade::SetAnimationDestroyingFinished(Item& item) {
    item.SetAnimationDestroyingFinished();
}

}  // namespace vo
