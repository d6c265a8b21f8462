// Effect sounds asked for by the clip's name, for game code below the one that holds the clips:
// a board rule plays "block_destroy" without knowing who loaded it. One holder per world; with
// none (a bare test world, a tool) a cue plays nothing, so
// sound never decides anything.
//
//   SoundCues::Play("strippedExplosion");
//   SoundCues::PlayEntry("complete", 1);  // the clip "complete_1"
//   SoundCues::PlayVariant("destroy");    // one of "destroy_0", "destroy_1", ...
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
    // Entry `index` of a list of clips, when the list has one.
    static void PlayEntry(std::string_view list, int index) {
        if (SoundCues* h = holder) h->PlayEntryCue(list, index);
    }
    // One clip of a list, chosen by the holder; which one never moves the world's random draws,
    // or a level would play differently with sound than without.
    static void PlayVariant(std::string_view list) {
        if (SoundCues* h = holder) h->PlayVariantCue(list);
    }

    // The holder registers itself while it lives and clears itself on the way out.
    static constexpr ClassWide<&ClassState::holder> holder{};

  protected:
    ~SoundCues() = default;
    // A name the holder has no clip of plays nothing.
    virtual void PlayCue(std::string_view clip) = 0;
    virtual void PlayEntryCue(std::string_view list, int index) = 0;
    virtual void PlayVariantCue(std::string_view list) = 0;
};

}  // namespace vo
