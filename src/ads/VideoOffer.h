// Shows a window's video button only while a rewarded video can be asked for: put on the window,
// it looks each time the window opens.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;

class VideoOffer : public Component {
  public:
    Ref<GameObject> button;
    void OnEnable() override;
};

}  // namespace vo
