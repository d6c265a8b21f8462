// Swipe input and swapping: a press on an item starts a drag (or fires an armed boost), a drag of
// more than a tenth of a unit picks the neighbour, the two items swap places, and the swap either
// stands (a move is spent, specials are marked or fired, the cascade starts) or slides back.
#include <cmath>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "match/ItemAtPoint.h"
#include "match/Swipe.h"
#include "match/TapSwap.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/SoundCues.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace vo {

namespace {

Vec3 OnBoard(Vec3 screen) {
    Camera* cam = Camera::main();
    if (!cam) return Vec3::Zero();
    return cam->ScreenToWorldPoint(screen);
}

Vec3 PointerOnBoard() {
    return OnBoard(Input::mousePosition());
}

}  // namespace

// First the item colliders that take the point, nearest centre first and none more than a square
// away (items never overlap, and a collider shrunk to nothing by an animation can claim the whole
// plane); then, when none does, the item of the square under the point.
Item* ItemUnderPointer(World& world, const Board& board, Vec3 screen) {
    const Vec2 p = OnBoard(screen).xy();
    Item* best = nullptr;
    float bestDistance = SquareSpacing(board);
    for (Collider2D* c : world.colliders) {
        if (!c->isActiveAndEnabled() || c->gameObject()->isDestroying() || !c->OverlapPoint(p))
            continue;
        Item* it = c->gameObject()->GetComponent<Item>();
        if (!it)
            it = c->gameObject()->parent() ? c->gameObject()->parent()->GetComponent<Item>()
                                           : nullptr;
        if (!it || it->destroying) continue;
        const float d = Distance(it->transform().position().xy(), p);
        if (d <= bestDistance) {
            best = it;
            bestDistance = d;
        }
    }
    return best ? best : ItemOnSquareAt(board, p);
}

bool IsCage(const Square* s) {
    return s && s->type == SquareTypes::WIREBLOCK;
}

Vec3 ScreenToBoard(Vec3 screen) {
    return OnBoard(screen);
}

// ---- the item's side ----

Vec3 Item::GetMousePosition() const {
    return PointerOnBoard();
}

void Item::DragStep() {
    if (!dragThis) return;
    deltaPos = mousePos - GetMousePosition();
    if (switchDirection == Vec3::Zero()) SwitchDirection(deltaPos);
}

void Item::SwitchDirection(Vec3 delta) {
    deltaPos = delta;
    if (delta.Length() <= 0.1f) return;
    const float x = delta.x, y = delta.y;
    const float ax = std::fabs(x), ay = std::fabs(y);
    // delta points from the pointer back to the press: x > 0 means the pointer went left.
    if (ax > ay && x > 0)
        switchDirection.x = 1;
    else if (ax > ay && x < 0)
        switchDirection.x = -1;
    else if (y > 0 && ax < ay)
        switchDirection.y = 1;
    else if (y < 0 && ax < ay)
        switchDirection.y = -1;

    Square* s = square.Get();
    Square* n = nullptr;
    if (s) {
        if (switchDirection.x > 0)
            n = s->GetNeighborLeft(false);
        else if (switchDirection.x < 0)
            n = s->GetNeighborRight(false);
        else if (switchDirection.y > 0)
            n = s->GetNeighborBottom(false);
        else if (switchDirection.y < 0)
            n = s->GetNeighborTop(false);
    }
    neighborSquare = n;
    if (n) switchItem = n->item;
    if (switchItem && !IsCage(switchItem->square.Get()))
        Switching();
    else
        ResetDrag();
}

void Item::ResetDrag() {
    dragThis = false;
    switchDirection = Vec3::Zero();
    neighborSquare = nullptr;
    switchItem = nullptr;
}

void Item::SetStrippedExtra(Vec3 dir) {
    moveDirection = Vec2(dir.x, dir.y);
    nextType = std::fabs(dir.x) > std::fabs(dir.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                   : ItemsTypes::VERTICAL_STRIPPED;
}

Task Item::Switching() {
    const Ref<Square> nRef = neighborSquare;
    const Ref<Item> oRef = switchItem;
    const Ref<Square> sRef = square;
    Cascade* cascade = Cascade::Current();
    if (switchDirection == Vec3::Zero() || !nRef || !oRef || !sRef || !cascade) {
        ResetDrag();
        co_return;
    }
    cascade->rules->SetDragBlocked(true);

    // Swap the squares' contents to test for lines; the items' own squares follow only if the
    // swap stands.
    nRef->item = this;
    sRef->item = oRef;
    const int c1 = static_cast<int>(nRef->FindMatchesAround(FindSeparating::NONE, 3).size());
    const int c2 = static_cast<int>(sRef->FindMatchesAround(FindSeparating::NONE, 3).size());
    const int matchesInThisItem = c1;
    const int matchesInNeithborItem = c2;
    const bool thisItemHaveMatch = matchesInThisItem > 3 && matchesInNeithborItem < 4;
    const bool thisIngredient = currentType == ItemsTypes::INGREDIENT;
    const bool otherIngredient = oRef->currentType == ItemsTypes::INGREDIENT;
    int matchesHere = c1 + c2;
    if ((currentType == ItemsTypes::BOMB || oRef->currentType == ItemsTypes::BOMB) &&
        !thisIngredient && !otherIngredient)
        matchesHere += 1;
    if (currentType != ItemsTypes::NONE && oRef->currentType != ItemsTypes::NONE) matchesHere += 1;
    if (thisIngredient && otherIngredient) matchesHere = 0;

    // The dragged item is drawn in front of the other one while they pass.
    constexpr Vec3 kInFront{0, 0, -0.05f};
    const Vec3 startPos = transform().position();
    const Vec3 targetPos = nRef->ItemRestPosition();
    float startTime = Time::time();
    const float speed = 5;
    float distCovered = 0;
    while (distCovered < 1) {
        co_await WaitForFixedUpdate{};
        if (!nRef || !sRef || !oRef || !Cascade::Current()) {
            // The board went away under the swap (a level being left): put back what is left.
            if (sRef) sRef->item = this;
            if (nRef && nRef->item == this) nRef->item = oRef;
            transform().SetPosition(startPos);
            if (Cascade* c = Cascade::Current()) c->rules->SetDragBlocked(false);
            ResetDrag();
            co_return;
        }
        distCovered = (Time::time() - startTime) * speed;
        const Vec3 lift = distCovered < 1 ? kInFront : Vec3::Zero();
        transform().SetPosition(Lerp(startPos, targetPos, distCovered) + lift);
        oRef->transform().SetPosition(Lerp(targetPos, startPos, distCovered));
    }
    cascade = Cascade::Current();
    Item* other = oRef.Get();
    Square* n = nRef.Get();
    Square* s = sRef.Get();

    const bool handArmed = cascade->rules->ArmedBoost() == BoostType::Hand;
    const bool undone = (matchesHere == 0 && !handArmed) ||
                        ((thisIngredient || otherIngredient) && matchesHere + c2 < 3);
    if (undone) {
        n->item = other;
        s->item = this;
        SoundCues::Play("wrongMatch");
        startTime = Time::time();
        distCovered = 0;
        while (distCovered < 1) {
            co_await WaitForFixedUpdate{};
            if (!oRef || !Cascade::Current()) break;
            distCovered = (Time::time() - startTime) * speed;
            const Vec3 lift = distCovered < 1 ? kInFront : Vec3::Zero();
            transform().SetPosition(Lerp(targetPos, startPos, distCovered) + lift);
            oRef->transform().SetPosition(Lerp(startPos, targetPos, distCovered));
        }
        if (Cascade* c = Cascade::Current()) c->rules->SetDragBlocked(false);
        ResetDrag();
        co_return;
    }

    // The swap stands.
    if (!handArmed) {
        cascade->rules->CountMove();
        // Whether this move may spread jam is known when its cascade ends.
        cascade->board.jamMovePending = true;
        cascade->board.jamCleared = false;
    }
    if (handArmed) cascade->rules->SpendArmedBoost();
    if (cascade->board.hasBelts) cascade->beltsDue = true;
    other->square = s;
    square = n;
    cascade->lastDraggedItem = this;
    cascade->lastSwitchedItem = other;

    if (c1 == 4 || c2 == 4) {
        const Vec3 d = startPos - targetPos;  // along the axis of the swap
        if (thisItemHaveMatch) {
            SetStrippedExtra(d);
        } else {
            cascade->lastDraggedItem = other;
            cascade->lastSwitchedItem = this;
            other->SetStrippedExtra(d);
            if (c1 == 4) SetStrippedExtra(d);
        }
    }
    if (matchesHere >= 5) {
        if (thisItemHaveMatch) {
            if (c1 >= 5) nextType = ItemsTypes::BOMB;
        } else if (c2 >= 5) {
            cascade->lastDraggedItem = other;
            cascade->lastSwitchedItem = this;
            other->nextType = ItemsTypes::BOMB;
            if (c1 >= 5) nextType = ItemsTypes::BOMB;
        }
    }

    // Everything below runs within this one call, so the raw pointers stay valid: destruction
    // only takes objects away at the end of the frame.
    const bool bothBombs =
        currentType == ItemsTypes::BOMB && other->currentType == ItemsTypes::BOMB;
    if (!thisIngredient && !otherIngredient) {
        CheckChocoBomb(this, other);
        if (!bothBombs) CheckChocoBomb(other, this);
    }
    if (IsStriped() && other->IsStriped()) {
        other->currentType = other->debugType = ItemsTypes::NONE;
        other->WakeUpdate();
        DestroyHorizontal();
        DestroyVertical();
        other->DestroyItem(false, "", false);
    }
    CheckPackageAndStripped(this, other);
    CheckPackageAndStripped(other, this);
    CheckPackageAndPackage(this, other);
    CheckPackageAndPackage(other, this);
    if (!bothBombs) cascade->FallingDown();
    ResetDrag();
}

}  // namespace vo
