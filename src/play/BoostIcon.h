// A boost button: shows the stock of one boost kind and, when pressed, chooses a pre-level boost
// (Packages, Stripes, Colorful_bomb), arms an in-level one (Bomb, Random_color, Hand) or acts at
// once (ExtraMoves, ExtraTime). A button with no stock opens the boost shop instead.
//
// Its parts are children found by name: "Indicator/Image/Check" (the tick of a chosen boost),
// "Indicator/Image/Count" (holder of the stock label), "Indicator/Plus" (shown when the stock is
// empty) and "Lock" (shown while another boost is armed).
//
//   auto* icon = button->AddComponent<BoostIcon>();
//   icon->type = BoostType::Bomb;
//   icon->boostCount = countLabel;
//   button->GetComponent<Button>()->onClick = [r = Ref<BoostIcon>(icon)] {
//       if (r) r->ActivateBoost();
//   };
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;
class Label;

class BoostIcon : public Component {
  public:
    Ref<Label> boostCount;             // the stock label; may be absent
    BoostType type = BoostType::None;  // None: the placeholder that stands for "nothing armed"
    bool check = false;                // a pre-level boost has been chosen with this button

    // The press handler.
    void ActivateBoost();
    // Disarms this boost without spending it and frees the other buttons.
    void UnCheckBoost();
    bool IsLocked() const;
    // The number shown by the stock label; the stored stock when the button has no label (or its
    // text is not a number yet).
    int BoostCount() const;
    void Check();
    // Clears the choice of a pre-level boost (the start window calls it each time it has opened).
    void InitBoost();
    void LockBoost();
    void UnLockBoost();
    void ShowPlus(bool show);
    // Opens the boost shop "BoostShop" for `boostType`. The shop window is asked to fill itself
    // with the message "SetBoost:<kind>"; when nothing on it answers, it is only shown.
    void OpenBoostShop(BoostType boostType);

    void OnEnable() override;
    void Update() override;

  private:
    GameObject* Part(std::string_view path) const;
    // The parts as first found (check, count, plus, lock): the frame step shows and hides them
    // every frame, and a walk by name each time cost more than the rest of the button.
    mutable Ref<GameObject> parts_[4];
    void ShowPart(std::string_view path, bool show) const;
    int StoredStock() const;
    // The stock as last read, and the store's revision then: it is read again only on a change.
    int stock_ = 0;
    std::string stockText_;
    uint64_t stockRevision_ = 0;
    BoostType stockType_ = BoostType::None;
    bool stockRead_ = false;
};

}  // namespace vo
