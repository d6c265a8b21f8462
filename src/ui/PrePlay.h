// The goal banner shown before a level starts: it lays out the level's goal panels each time it
// is shown, merging two slots that ask for the same fruit or ingredient into one.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace vo {

class PrePlay : public Component {
  public:
    Ref<GameObject> ingrObject;                // the picture panel of ingrIcons
    std::array<Ref<GameObject>, 2> ingrIcons;  // "Ingr1" and "Ingr2"
    Ref<GameObject> blocksObject;
    Ref<GameObject> scoreTargetObject;

    void OnEnable() override;
    void InitTargets();
};

}  // namespace vo
