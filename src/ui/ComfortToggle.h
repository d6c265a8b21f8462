// One of the player's comfort options in the settings window: a button whose caption says the
// option and its state in words ("Tap to swap: On"), so the state never hangs on a colour. A press
// switches the option (stored and saved at once); the caption follows the stored value each time
// the window opens.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class Label;

class ComfortToggle : public Component {
  public:
    enum class Option { ReduceMotion, GameSpeed, TapToSwap };
    Option option = Option::ReduceMotion;
    Ref<Label> caption;

    // Switches the option and shows its new state.
    void Toggle();
    // The caption for the stored state.
    std::string Text() const;
    void OnEnable() override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace vo
