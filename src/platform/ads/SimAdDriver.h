// Keeps the simulated ad networks' clock: a survivor of screen changes whose per-frame step
// delivers the answers that are due.
#pragma once

#include <memory>

#include "platform/Component.h"

namespace vo {

class AdSimulator;

class SimAdDriver : public Component {
  public:
    std::shared_ptr<AdSimulator> simulator;
    void Update() override;
};

}  // namespace vo
