/*
 * Gives a screen the sound and music objects, skipping either one whose shared Instance is already
 * set.
 */
#include "screens/AudioHolders.h"

#include "platform/Audio.h"
#include "platform/World.h"
#include "profile/AudioPlayers.h"
#include "profile/ProfileKeys.h"
#include "ui/MusicBase.h"
#include "ui/SoundBase.h"

namespace vo::screens {

void MakeAudioHolders(World& world) {
    if (!SoundBase::Instance) {
        GameObject* sounds = world.CreateObject(std::string(AudioPlayers::kSoundObject));
        // The saved switch sets full volume or silence, and sound counts as on when nothing has
        // been saved.
        sounds->AddComponent<AudioSource>()->volume =
            world.prefs.GetInt(PrefKeys::Sound, 1) != 0 ? 1.f : 0.f;
        sounds->AddComponent<SoundBase>();
    }
    if (!MusicBase::Instance)
        world.CreateObject(std::string(AudioPlayers::kMusicObject))->AddComponent<MusicBase>();
}

}  // namespace vo::screens
