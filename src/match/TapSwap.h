// Tap-tap swapping, for players to whom a drag is hard: a tap (a press and release on one fruit
// that started no swap) chooses the fruit and rings it; a press on one of its four neighbours
// swaps the two exactly as a drag towards it would; a press on any other fruit chooses that one
// instead, and a second tap on the chosen fruit lets it go. Dragging works beside it all along.
// It only acts while the player has turned it on (PlayerOptions::TapToSwap).
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;
class Item;

class TapSwap : public Component {
  public:
    // The one on the level controller's object, added on first use.
    static TapSwap* Of(Component& levelController);

    // A press on `item` that may start a drag. True when it was the second tap and the swap has
    // started, so the press must start nothing else.
    bool OnPress(Item* item);
    // A release over `item` (null: over no item).
    void OnRelease(Item* item);
    Item* chosen() const { return chosen_.Get(); }
    void Clear();

    // The choice goes when the board stops taking presses or the fruit moves away.
    void LateUpdate() override;

  private:
    void Choose(Item* item);

    Ref<Item> chosen_;
    Ref<Item> pressed_;
    Ref<GameObject> ring_;
};

}  // namespace vo
