#include "ui/MusicBase.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

void MusicBase::Awake() {
    World& w = world();
    if (Instance && Instance != this) {
        w.Destroy(gameObject());
        return;
    }
    Instance = this;
    // Kept at the top of the tree rather than under the camera: the camera belongs to one screen.
    w.DontDestroyOnLoad(gameObject());
    for (int i = 0;; ++i) {
        AudioClip c = w.audio.Find("music_" + std::to_string(i));
        if (!c.valid()) break;
        music.push_back(c);
    }
    auto* player = gameObject()->GetComponent<AudioSource>();
    if (!player) player = gameObject()->AddComponent<AudioSource>();
    player->isMusic = true;
    player->loop = true;
    // The stored switch decides from the first note; the profile applies it again when it starts.
    player->volume = w.prefs.GetInt(PrefKeys::Music, 1) != 0 ? 1.f : 0.f;
    if (!music.empty()) {
        player->clip = music[0];
        player->Play();
    }
}

void MusicBase::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace vo
