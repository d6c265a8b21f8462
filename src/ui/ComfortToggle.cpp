/*
 * Flips one player option per press and words its caption from the stored value. Toggle writes
 * through PlayerOptions first and Refresh then reads the value back through Text, so the component
 * keeps no copy of the state that could drift from the store.
 */
#include "ui/ComfortToggle.h"

#include "platform/Ui.h"
#include "profile/PlayerOptions.h"
#include "ui/SoundBase.h"

namespace vo {

void ComfortToggle::Toggle() {
    SoundBase::Play(&SoundBase::click);
    switch (option) {
        case Option::ReduceMotion:
            PlayerOptions::SetReduceMotion(!PlayerOptions::ReduceMotion());
            break;
        case Option::GameSpeed:
            PlayerOptions::SetSpeed(PlayerOptions::Speed() == GameSpeed::Normal
                                        ? GameSpeed::Relaxed
                                        : GameSpeed::Normal);
            break;
        case Option::TapToSwap:
            PlayerOptions::SetTapToSwap(!PlayerOptions::TapToSwap());
            break;
    }
    Refresh();
}

std::string ComfortToggle::Text() const {
    switch (option) {
        case Option::ReduceMotion:
            return PlayerOptions::ReduceMotion() ? "Reduce motion: On" : "Reduce motion: Off";
        case Option::GameSpeed:
            return PlayerOptions::Speed() == GameSpeed::Relaxed ? "Game speed: Relaxed"
                                                                : "Game speed: Normal";
        // Tap to swap shares the return after the switch, which also gives the function a result
        // for a value outside the enum.
        case Option::TapToSwap:
            break;
    }
    return PlayerOptions::TapToSwap() ? "Tap to swap: On" : "Tap to swap: Off";
}

void ComfortToggle::Refresh() {
    if (Label* l = caption.Get()) l->text = Text();
}

}  // namespace vo
