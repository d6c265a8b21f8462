#include "match/EffectTemplates.h"

#include <memory>
#include <string>

#include "art/Art.h"
#include "match/ItemAnimEvents.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Particles.h"
#include "platform/World.h"
#include "profile/PlayerOptions.h"

namespace vo {

namespace {

// How long a fruit's burst plays before it tells its item the destruction may go on.
constexpr float kExplosionSeconds = 0.4f;
constexpr int kFruitColours = 6;

// How bright a burst may get, read from the player's options once a burst, when it starts: with
// reduced motion it glows instead of flashing.
class BurstGlow : public Component {
  public:
    float peak = 1;
};

void Tint(GameObject& obj, float alpha, bool starting = false) {
    auto* r = obj.GetComponent<SpriteRenderer>();
    if (!r) return;
    const auto* a = obj.GetComponent<Animator>();
    const Color c = art::FruitColor(a ? a->GetInteger("color") : 0);
    auto* glow = obj.GetComponent<BurstGlow>();
    if (!glow) {
        r->color =
            c.WithAlpha(PlayerOptions::ReduceMotion() ? alpha * PlayerOptions::kCalmGlow : alpha);
        return;
    }
    if (starting) glow->peak = PlayerOptions::ReduceMotion() ? PlayerOptions::kCalmGlow : 1.f;
    r->color = c.WithAlpha(alpha * glow->peak);
}

// Idle (invisible) until the integer "color" names a fruit colour; then one burst that ends with
// the call back to the item; the trigger "stop" returns it to idle for the next loan. Hidden, it
// rests: its animator sleeps until the next burst.
std::shared_ptr<const AnimatorController> ExplosionController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle{.name = "Idle"};
    idle.clip.loop = true;
    idle.clip.restsAfter = 0;
    idle.clip.sample = [](GameObject& go, float) { Tint(go, 0); };
    AnimatorState burst{.name = "Explode"};
    burst.clip.length = kExplosionSeconds;
    burst.clip.events.push_back(
        {.time = kExplosionSeconds, .function = "SetAnimationDestroyingFinished"});
    burst.clip.sample = [](GameObject& go, float t) {
        Tint(go, 1 - t / kExplosionSeconds, t <= 0);
    };
    AnimatorState done{.name = "Done"};
    done.clip.loop = true;
    done.clip.restsAfter = 0;
    done.clip.sample = [](GameObject& go, float) { Tint(go, 0); };
    c->states = {idle, burst, done};
    for (AnimatorState& s : c->states)
        s.clip.onlyLooks = true;  // a tint and nothing else
    for (int k = 0; k < kFruitColours; ++k)
        c->transitions.push_back(
            {.from = "Idle", .to = "Explode", .intParam = "color", .intValue = k});
    c->transitions.push_back({.from = "Explode", .to = "Done", .atEnd = true});
    c->transitions.push_back({.to = "Idle", .trigger = "stop"});
    return c;
}

GameObject* MakeExplosion(World& w, GameObject* parent) {
    // Made once per thread and shared by its worlds: the clip data is the same for every world and
    // never changes, so it is a cache, not state of a world.
    static thread_local std::shared_ptr<const AnimatorController> controller =
        ExplosionController();
    GameObject* obj = w.CreateObject("ItemExpl", parent);
    obj->sortingOrder = 5;
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find("explosion");
    obj->AddComponent<Animator>()->controller = controller;
    obj->AddComponent<ItemAnimEvents>();
    obj->AddComponent<BurstGlow>();
    return obj;
}

GameObject* MakeFirework(World& w, GameObject* parent) {
    GameObject* obj = w.CreateObject("Firework", parent);
    obj->sortingOrder = 6;
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->sortingOrder = 6;
    ps->burstCount = 28;
    ps->startSpeed = 5;
    ps->startLifetime = 0.8f;
    return obj;
}

GameObject* MakeReplace(World& w, GameObject* parent) {
    GameObject* obj = w.CreateObject("Replace", parent);
    obj->sortingOrder = 6;
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find("spark");
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->sortingOrder = 6;
    ps->burstCount = 10;
    ps->startSpeed = 2;
    w.tweens.Fade(obj, 0, 0.6f);
    return obj;
}

GameObject* MakeStripes(World& w, GameObject* parent) {
    GameObject* obj = w.CreateObject("Stripes", parent);
    obj->sortingOrder = 6;
    obj->AddComponent<SpriteRenderer>()->sprite = w.sprites.Find("stripes_effect");
    w.tweens.Fade(obj, 0, 1.f);
    return obj;
}

}  // namespace

void RegisterEffectTemplates(World& world) {
    world.resources.RegisterTemplate("Prefabs/Effects/ItemExpl", MakeExplosion);
    world.resources.RegisterTemplate("Prefabs/Effects/Firework", MakeFirework);
    world.resources.RegisterTemplate("Prefabs/Effects/Replace", MakeReplace);
    world.resources.RegisterTemplate("Prefabs/Effects/Stripes", MakeStripes);
}

}  // namespace vo
