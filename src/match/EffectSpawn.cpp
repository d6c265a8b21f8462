#include "match/EffectSpawn.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "play/LevelManager.h"

namespace vo {

GameObject* PlaceEffect(std::string_view templatePath, Vec3 worldPosition, float lifetime) {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    LevelManager* lm = LevelManager::THIS;
    GameObject* parent = lm ? lm->GameField.Get() : nullptr;
    GameObject* fx = w->Instantiate(templatePath, parent);
    if (!fx) return nullptr;
    fx->transform.SetPosition(worldPosition);
    w->Destroy(fx, lifetime);
    return fx;
}

}  // namespace vo
