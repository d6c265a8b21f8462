// Returns to the start screen when the back key (Escape, or the phone's back button) goes down.
#pragma once

#include "platform/Component.h"

namespace vo::screens {

class BackToMain : public Component {
  public:
    void Update() override;
};

}  // namespace vo::screens
