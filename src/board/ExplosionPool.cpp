// The board's pool of explosion effects: twenty made once, lent out for a second each.
// When all are out the caller simply shows no explosion.
#include "board/Board.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/World.h"

namespace vo {

namespace {
constexpr int kPoolSize = 20;

SpriteRenderer* PictureOf(GameObject* effect) {
    return effect ? effect->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void Board::FillExplosionPool() {
    itemExplPool.clear();
    const Vec3 at = owner_.transform().position();  // where the level controller stands
    for (int i = 0; i < kPoolSize; ++i) {
        GameObject* effect = world().Instantiate("Prefabs/Effects/ItemExpl");
        if (!effect) break;  // no template: one log line is enough
        effect->transform.localPosition = at;
        if (SpriteRenderer* pic = PictureOf(effect)) pic->SetEnabled(false);
        itemExplPool.emplace_back(effect);
    }
}

GameObject* Board::GetExplFromPool() {
    for (const Ref<GameObject>& ref : itemExplPool) {
        GameObject* effect = ref.Get();
        SpriteRenderer* pic = PictureOf(effect);
        if (!pic || pic->enabled()) continue;
        pic->SetEnabled(true);
        HideExplosionLater(effect);
        return effect;
    }
    return nullptr;
}

Task Board::HideExplosionLater(Ref<GameObject> effect) {
    co_await WaitForSeconds{1};
    GameObject* e = effect.Get();
    if (!e) co_return;
    if (Animator* a = e->GetComponent<Animator>()) {
        a->SetTrigger("stop");
        a->SetInteger("color", 10);
    }
    if (SpriteRenderer* pic = PictureOf(e)) pic->SetEnabled(false);
}

}  // namespace vo
