// Effect sounds asked for by the clip's name, for game code below the one that holds the clips:
// a board rule plays "block_destroy" without knowing who loaded it. One holder per world; with
// none (a bare test world, a tool) a cue plays nothing, so
// sound never decides anything.
#pragma once

#include <string_view>

#include "platform/ClassWide.h"

namespace vo {

class SoundCues {
    struct ClassState {
        SoundCues* holder = nullptr;
    };

  public:
    static void Play(std::string_view clip) {
        if (SoundCues* h = holder) h->PlayCue(clip);
    }

    // The holder registers itself while it lives and clears itself on the way out.
    static constexpr ClassWide<&ClassState::holder> holder{};

  protected:
    ~SoundCues() = default;
    // A name the holder has no clip of plays nothing.
    virtual void PlayCue(std::string_view clip) = 0;
};

}  // namespace vo
