// The first-level highlight: on level 1, once for as long as this object lives, it darkens the
// board and lifts the items of the move search's move above the dark, so a new player sees which
// swap to make. The player's first press on the board takes it away.
//
//   auto* tm = obj->AddComponent<TutorialManager>();
//   tm->tutorial = overlay;  // a dark picture drawn between the board and the lifted items
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class Item;

class TutorialManager : public Component {
  public:
    std::vector<Ref<Item>> items;  // the items of the hinted move
    Ref<GameObject> tutorial;      // the darkening overlay
    Ref<GameObject> text;          // the instruction
    Ref<GameObject> canvas;
    bool showed = false;  // shown and dismissed: not again while this object lives

    // Drawing orders of the board and of the lifted pieces.
    static constexpr int kSquareOrder = 0;
    static constexpr int kLiftedSquareOrder = 4;

    void OnEnable() override;
    void OnDisable() override;

    void CheckNewTarget();
    void DisableTutorial();
    void ChangeLayerNum(int num);
    void ShowStarsTutorial();
    Task WaitForCombine();

  private:
    static bool OnFirstLevel();
    uint32_t loadedToken_ = 0, pressToken_ = 0;
    Task waiting_;
};

}  // namespace vo
