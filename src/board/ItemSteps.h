// What an item asks of the match engine above the board: the parts of its frame step that are the
// engine's (a kind asked for by hand taken on, the drag that may start a swap) and the rest of its
// destruction once its destroy animation has ended. The cascade of the level answers; without a
// level in play nothing asks (no item is dragged or destroyed then).
#pragma once

namespace vo {

class Item;

class ItemSteps {
  public:
    virtual void ChangeType(Item& item) = 0;
    virtual void DragStep(Item& item) = 0;
    virtual void SetAnimationDestroyingFinished(Item& item) = 0;

  protected:
    ~ItemSteps() = default;
};

}  // namespace vo
