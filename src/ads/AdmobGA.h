// Keeps its object alive across screens; the first becomes `load`, a later copy removes itself.
#pragma once

#include "platform/ClassWide.h"
#include "platform/Component.h"

namespace vo {

class AdmobGA : public Component {
    struct ClassState {
        AdmobGA* load = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::load> load{};
    void Awake() override;
    void OnDestroy() override;

  private:
    bool duplicate_ = false;
};

}  // namespace vo
