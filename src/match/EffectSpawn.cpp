/*
 * Copies an effect template into the current world, places it, schedules its removal and, under
 * reduced motion, dims it and thins its sparks before the caller gets it to tint or play.
 */
#include "match/EffectSpawn.h"

#include <algorithm>

#include "board/Board.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Particles.h"
#include "platform/World.h"
#include "profile/PlayerOptions.h"

namespace vo {

namespace {

// With reduced motion an effect glows instead of flashing, and scatters fewer, slower sparks.
void Calm(GameObject& fx) {
    if (auto* r = fx.GetComponent<SpriteRenderer>())
        r->color = r->color.WithAlpha(r->color.a * PlayerOptions::kCalmGlow);
    if (auto* ps = fx.GetComponent<ParticleSystem>()) {
        // Integer division turns a burst of 28 into 9; the floor of 1 keeps a burst of 1 or 2 from
        // dropping to none.
        ps->burstCount = std::max(1, ps->burstCount / 3);
        ps->startSpeed *= 0.5f;
    }
}

}  // namespace

GameObject* PlaceEffect(std::string_view templatePath, Vec3 worldPosition, float lifetime) {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    Board* board = Board::Current();
    GameObject* parent = board ? board->GameField.Get() : nullptr;
    GameObject* fx = w->Instantiate(templatePath, parent);
    if (!fx) return nullptr;
    fx->transform.SetPosition(worldPosition);
    w->Destroy(fx, lifetime);
    if (PlayerOptions::ReduceMotion()) Calm(*fx);
    return fx;
}

}  // namespace vo
