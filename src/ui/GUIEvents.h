// The buttons of the start and level screens: Play (into the level screen), Settings and Pause.
// A button named "FaceBook" or "Share" hides itself while the level controller has the social
// buttons off.
#pragma once

#include "platform/Component.h"

namespace vo {

class GUIEvents : public Component {
  public:
    void Update() override;

    void Settings();
    void Play();
    void Pause();
    void FaceBookLogin() {}
    void Share() {}
};

}  // namespace vo
