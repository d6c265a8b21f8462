/*
 * Finds an AudioSource by its object's name, walking depth first through the persistent root and
 * then the scene root.
 */
#include "profile/AudioPlayers.h"

#include "platform/Audio.h"
#include "platform/World.h"

namespace vo::AudioPlayers {

static AudioSource* Search(const GameObject* obj, std::string_view name) {
    for (const GameObject* ch : obj->children()) {
        if (ch->isDestroying()) continue;
        if (ch->name == name)
            if (auto* src = ch->GetComponent<AudioSource>()) return src;
        // A namesake without an AudioSource also gets here, so its children are still searched.
        if (auto* found = Search(ch, name)) return found;
    }
    return nullptr;
}

AudioSource* Find(World& world, std::string_view objectName) {
    for (const GameObject* root : {world.persistentRoot(), world.sceneRoot()})
        if (auto* src = Search(root, objectName)) return src;
    return nullptr;
}

}  // namespace vo::AudioPlayers
