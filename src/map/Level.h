// A plain level button (number label, lock picture and star pictures) for lists of levels
// outside the map. It opens once the level before it has a score.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace vo {

class Level : public Component {
  public:
    int number = 0;
    Ref<vo::Label> label;
    Ref<GameObject> lockimage;

    void Start() override;
};

}  // namespace vo
