/*
 * Registers builders for the boost effects, which the resource store runs with a world and a
 * parent. The two boost effects share one builder and differ in name, sprite and animator, while
 * the ring has no animator and moves by tweens alone.
 */
#include "play/BoostTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "art/BoostAnimations.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/World.h"
#include "play/BoostAnimation.h"

namespace vo {

namespace {

constexpr int kEffectOrder = 4;  // the order the board press gives them as well
constexpr int kRingOrder = 6;
// BoostAnimation places the ring with its own 0.4 s constant, so change the two together.
constexpr float kRingSeconds = 0.4f;
constexpr float kRingScale = 2.6f;

// The BoostAnimation's square is left unset: whoever places the effect must assign it, or
// OnFinished skips the work on the board.
GameObject* MakeBoostEffect(World& w, GameObject* parent, std::string name, std::string_view sprite,
                            std::shared_ptr<const AnimatorController> controller) {
    GameObject* obj = w.CreateObject(std::move(name), parent);
    obj->sortingOrder = kEffectOrder;
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find(sprite);
    obj->AddComponent<Animator>()->controller = std::move(controller);
    obj->AddComponent<BoostAnimation>();
    return obj;
}

GameObject* MakeCircle(World& w, GameObject* parent) {
    GameObject* obj = w.CreateObject("CircleExpl(Clone)", parent);
    obj->sortingOrder = kRingOrder;
    obj->transform.localScale = {0.4f, 0.4f, 1};
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find("explosion");
    // Grows the ring from 0.4 to 2.6, 6.5 times its starting size, while it fades out over the
    // same time.
    w.tweens.Scale(obj, {kRingScale, kRingScale, 1}, kRingSeconds, Ease::OutCubic);
    w.tweens.Fade(obj, 0, kRingSeconds);
    return obj;
}

}  // namespace

void RegisterBoostTemplates(World& world) {
    ResourceStore& r = world.resources;
    r.RegisterTemplate("Prefabs/Effects/bomb", [](World& w, GameObject* parent) {
        return MakeBoostEffect(w, parent, "bomb(Clone)", "explosion", art::BombBoostAnimator());
    });
    // The object's name must contain "random_color_item": BoostAnimation::ShowEffect searches for
    // it to choose white sparks and add the ring.
    r.RegisterTemplate("Prefabs/Effects/random_color_item", [](World& w, GameObject* parent) {
        return MakeBoostEffect(w, parent, "random_color_item(Clone)", "spark",
                               art::RandomColorBoostAnimator());
    });
    r.RegisterTemplate("Prefabs/Effects/CircleExpl", MakeCircle);
}

}  // namespace vo
