// The holder of the background music: one looping player for the whole run, on the object
// "Music" that the profile and the level controller look for. music[0] is the map and menu tune,
// music[1] the level tune. It survives screen changes; a copy a later screen brings along removes
// itself, so the tune that plays is never cut by a second player.
#pragma once

#include <vector>

#include "platform/Audio.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"

namespace vo {

class MusicBase : public Component {
    struct ClassState {
        MusicBase* Instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::Instance> Instance{};
    std::vector<AudioClip> music;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vo
