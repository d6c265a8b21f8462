// The holder of the game's effect clips: one instance for the whole run (it survives screen
// changes), reachable class-wide as Instance. Game code plays through the static helpers, which
// do nothing while no holder exists (a bare test world, a tool), so sound never decides anything.
// The rules below the holder play its clips by name through SoundCues, which it answers.
//
//   SoundBase::Play(&SoundBase::strippedExplosion);
//   SoundBase::PlayRandom(&SoundBase::destroy);  // one of "destroy_0".."destroy_2"
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/SoundCues.h"

namespace vo {

class SoundBase : public Component, public SoundCues {
    struct ClassState {
        SoundBase* Instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::Instance> Instance{};

    AudioClip click;
    std::vector<AudioClip> swish;
    std::vector<AudioClip> drop;
    AudioClip alert;
    AudioClip timeOut;
    std::vector<AudioClip> star;
    std::vector<AudioClip> gameOver;
    AudioClip cash;
    std::vector<AudioClip> destroy;
    AudioClip boostBomb;
    AudioClip boostColorReplace;
    AudioClip explosion;
    AudioClip getStarIngr;
    AudioClip strippedExplosion;
    AudioClip destroyPackage;
    AudioClip colorBombExpl;
    AudioClip appearStipedColorBomb;
    AudioClip appearPackage;
    AudioClip block_destroy;
    AudioClip crate_knock, crate_break, jam_squelch, jam_spread;
    AudioClip belt;  // the conveyor belts' step
    AudioClip wrongMatch;
    AudioClip portal;  // an item passes through a portal
    AudioClip noMatch;
    std::vector<AudioClip> complete;

    // The sound switch as the start screen last set it: window swishes and button clicks of the
    // screens' buttons play only while it is on.
    bool soundIsOn = true;

    // The first holder becomes Instance and survives screen changes; a later copy removes itself.
    void Awake() override;
    void OnDestroy() override;

    // Looks every clip up in the world's audio by its name; a list clip "destroy" is
    // "destroy_0", "destroy_1", ... up to the first missing number.
    void LoadClips();
    // Plays through the holder's own audio source when it has one, else straight to the world.
    void PlayOneShot(AudioClip clip);

    static void Play(AudioClip SoundBase::*clip);
    // Plays only while the sound switch is on (the screens' button clicks).
    static void PlayIfOn(AudioClip SoundBase::*clip);
    static bool SoundIsOn() { return Instance && Instance->soundIsOn; }
    // Plays one entry of a list clip, drawn from the holder's own generator: which variant of a
    // sound plays must never move the world's random draws, or a level would play differently
    // with sound than without.
    static void PlayRandom(std::vector<AudioClip> SoundBase::*list);
    // Plays entry `index` of a list clip, when there is one.
    static void PlayEntry(std::vector<AudioClip> SoundBase::*list, int index);

  private:
    void PlayCue(std::string_view clip) override;
    void PlayEntryCue(std::string_view list, int index) override;
    void PlayVariantCue(std::string_view list) override;
    // The list clip of that name, or null.
    static std::vector<AudioClip> SoundBase::*ListNamed(std::string_view list);

    uint32_t variant_ = 0x9e3779b9u;  // the generator of the sound variants
};

}  // namespace vo
