// Keeps its object alive across screens; the first becomes `load`, a later copy removes itself.
#pragma once

#include "platform/Component.h"

namespace vo {

class AdmobGA : public Component {
  public:
    static thread_local AdmobGA* load;
    void Awake() override;
    void OnDestroy() override;

  private:
    bool duplicate_ = false;
};

}  // namespace vo
