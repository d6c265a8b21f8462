// The pointing hand of the first-level highlight: while it is shown it moves again and again from
// the item to move along the swap the move search found, one world unit a second.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace vo {

class TutorialManager;

class HandTutorial : public Component {
  public:
    Ref<TutorialManager> tutorialManager;

    // Where the fingertip sits relative to the hand's position, in world units.
    static constexpr float kOffsetX = 0.5f, kOffsetY = -1.f;

    void OnEnable() override;
    void PrepareAnimateHand();
    Task AnimateHand();

  private:
    Task moving_;
};

}  // namespace vo
