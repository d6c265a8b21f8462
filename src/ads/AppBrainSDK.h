// Starts AppBrain before its first frame; nothing else of AppBrain is used.
#pragma once

#include "platform/Component.h"

namespace vo {

class AppBrainSDK : public Component {
  public:
    void Start() override;
};

}  // namespace vo
