// Puts its object's particle effect on sorting layer 0 at a chosen order, before the first frame.
#pragma once

#include "platform/Component.h"

namespace vo {

class ParticleSorting : public Component {
  public:
    int sortingOrder = 0;
    void Start() override;
};

}  // namespace vo
