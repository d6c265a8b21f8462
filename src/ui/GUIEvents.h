// The buttons of the start and level screens: Play (into the level screen), Settings and Pause.
// A button named "FaceBook" or "Share" hides itself while the level controller has the social
// buttons off.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vo {

class GameObject;

class GUIEvents : public Component {
  public:
    // Play's: the row of start buttons it hides, and its "Loading" note it shows meanwhile.
    Ref<GameObject> bottomButtons, loading;

    void Update() override;

    void Settings();
    void Play();
    void Pause();
    void FaceBookLogin() {}
    void Share() {}
};

}  // namespace vo
