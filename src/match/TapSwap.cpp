#include "match/TapSwap.h"

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/World.h"
#include "profile/PlayerOptions.h"

namespace vo {

namespace {

// Drawn in front of the fruits, with the obstacles.
constexpr int kRingOrder = 3;

// The drag that SwitchDirection reads as a move towards `to`, or zero when the two squares are
// not side by side. (The delta points from the pointer back to the press.)
Vec3 DeltaTowards(const Square* from, const Square* to) {
    constexpr float kReach = 0.6f;  // half a square: well past the smallest drag
    if (!from || !to) return Vec3::Zero();
    if (from->GetNeighborRight(false) == to) return {-kReach, 0, 0};
    if (from->GetNeighborLeft(false) == to) return {kReach, 0, 0};
    if (from->GetNeighborBottom(false) == to) return {0, kReach, 0};
    if (from->GetNeighborTop(false) == to) return {0, -kReach, 0};
    return Vec3::Zero();
}

bool Caged(const Item* item) {
    const Square* s = item ? item->square.Get() : nullptr;
    return s && s->type == SquareTypes::WIREBLOCK;
}

}  // namespace

TapSwap* TapSwap::Of(Component& levelController) {
    if (auto* t = levelController.gameObject()->GetComponent<TapSwap>()) return t;
    return levelController.gameObject()->AddComponent<TapSwap>();
}

bool TapSwap::OnPress(Item* item) {
    pressed_ = nullptr;
    if (!item || !PlayerOptions::TapToSwap()) {
        Clear();
        return false;
    }
    Item* chosen = chosen_.Get();
    if (chosen && chosen != item) {
        const Vec3 delta = DeltaTowards(chosen->square.Get(), item->square.Get());
        Clear();
        if (delta != Vec3::Zero() && !Caged(chosen)) {
            chosen->dragThis = true;
            chosen->WakeUpdate();
            chosen->SwitchDirection(delta);
            return true;
        }
    }
    if (!Caged(item)) pressed_ = item;
    return false;
}

void TapSwap::OnRelease(Item* item) {
    Item* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (!pressed || pressed != item || !PlayerOptions::TapToSwap()) return;
    // A press that became a drag swap is no tap.
    const Cascade* cascade = Cascade::Current();
    if (!cascade || cascade->rules->DragBlocked() || pressed->switchDirection != Vec3::Zero())
        return;
    if (chosen_.Get() == pressed)
        Clear();
    else
        Choose(pressed);
}

void TapSwap::Choose(Item* item) {
    Clear();
    chosen_ = item;
    GameObject* ring = world().CreateObject("TapChoice", item->gameObject());
    ring->sortingOrder = kRingOrder;
    ring->AddComponent<SpriteRenderer>()->sprite = world().sprites.Find("selection_ring");
    ring_ = ring;
}

void TapSwap::Clear() {
    chosen_ = nullptr;
    if (GameObject* ring = ring_.Get()) world().Destroy(ring);
    ring_ = nullptr;
}

void TapSwap::LateUpdate() {
    const Item* chosen = chosen_.Get();
    if (!chosen && !ring_) return;
    const Cascade* cascade = Cascade::Current();
    if (!chosen || chosen->destroying || !cascade ||
        cascade->rules->gameStatus() != GameState::Playing || cascade->rules->DragBlocked() ||
        !PlayerOptions::TapToSwap())
        Clear();
}

}  // namespace vo
