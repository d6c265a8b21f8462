// The best score of the open level on a label: shown while the board is shown, emptied when it
// is hidden.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Label;

class Offlineleadboard : public Component {
  public:
    Ref<Label> label;  // "Slot/Score"

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vo
