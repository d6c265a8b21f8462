// Gravity and refill: the logical fall of items square by square, the animated fall that lets the
// picture catch up, the diagonal slide into squares that cannot be filled from above, and new
// items dropping in. The board's logical state always changes first and at once.
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "platform/GameObject.h"
#include "platform/SoundCues.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

LevelManager* LM() {
    return LevelManager::THIS;
}

bool CanReceiveFall(SquareTypes t) {
    return t == SquareTypes::EMPTY || t == SquareTypes::BLOCK || t == SquareTypes::WIREBLOCK ||
           t == SquareTypes::DOUBLEBLOCK;
}

// Moves the item onto `target` in the logical board at once.
void MoveTo(Item& item, Square& target) {
    if (Square* old = item.square.Get(); old && old->item == &item) old->item = nullptr;
    target.item = &item;
    item.square = &target;
}

}  // namespace

void Square::FallOut() {
    LevelManager* lm = LM();
    if (!lm || !item) return;
    Square* below = GetNeighborBottom(false);
    if (!below) return;
    // Items fall through holes to the first real square under them.
    for (int r = row + 2; below && below->IsNone(); ++r)
        below = lm->GetSquare(col, r, false);
    if (!below) return;
    if (CanReceiveFall(below->type) && !below->item) item->CheckNeedToFall(below);
}

void Item::CheckNeedToFall(Square* target) {
    if (!target) return;
    MoveTo(*this, *target);
}

void Item::StartFalling() {
    if (falling) return;
    FallingCor(square, true);
}

Task Item::FallingCor(Ref<Square> _square, bool animate) {
    // A newer fall of this item (a second diagonal step, say) replaces this one's target.
    const int generation = ++fallGeneration;
    falling = true;
    const float startTime = Time::time();
    const Vec3 startPos = transform().position();
    float speed = 10;
    Square* dest = _square.Get();
    if (!dest) {
        falling = false;
        co_return;
    }
    const float distance = Distance(startPos, dest->ItemRestPosition());
    float fracJourney = 0;
    if (distance > 0.5f) {
        while (fracJourney < 1) {
            co_await WaitForFixedUpdate{};
            if (generation != fallGeneration) co_return;
            dest = _square.Get();
            if (!dest) {
                falling = false;
                co_return;
            }
            speed += 0.2f;
            const float distCovered = (Time::time() - startTime) * speed;
            fracJourney = distCovered / distance;
            transform().SetPosition(Lerp(startPos, dest->ItemRestPosition(), fracJourney));
        }
    }
    transform().SetPosition(dest->ItemRestPosition());
    if (distance > 0.5f && animate) {
        if (Animator* a = anim.Get()) a->SetTrigger("stop");
        SoundCues::PlayVariant("drop");
    }
    falling = false;
    justCreatedItem = false;
    transform().SetPosition(dest->ItemRestPosition());
}

bool Item::GetNearEmptySquares() {
    LevelManager* lm = LM();
    Square* here = square.Get();
    if (!lm || !here) return false;
    bool result = false;
    if (here->row < lm->maxRows - 1 && here->col < lm->maxCols - 1) {
        Square* t = lm->GetSquare(here->col + 1, here->row + 1, false);
        if (t && t->CanGoInto() && !t->item) {
            MoveTo(*this, *t);
            FallingCor(t, true);
            result = true;
        }
    }
    // Tested again from where the item stands now, so it can make two diagonal steps.
    here = square.Get();
    if (here && here->row < lm->maxRows - 1 && here->col >= 1) {
        Square* l = lm->GetSquare(here->col - 1, here->row + 1, false);
        if (l && l->CanGoInto() && !l->item) {
            MoveTo(*this, *l);
            FallingCor(l, true);
            result = true;
        }
    }
    return result;
}

void LevelManager::GenerateNewItems(bool falling) {
    if (falling && noRefill) return;
    for (int col = 0; col < maxCols; ++col)
        for (int row = maxRows - 1; row >= 0; --row) {
            Square* s = GetSquare(col, row, false);
            if (!s || s->IsNone() || !s->CanGoInto() || s->item) continue;
            if (!falling || !s->IsHaveSolidAbove()) s->GenItem(falling);
        }
}

void LevelManager::CheckItemsPositions() {
    for (Item* it : GetItems())
        if (it)
            if (Square* s = it->square.Get()) it->transform().SetPosition(s->ItemRestPosition());
}

bool LevelManager::IsAllItemsFallDown() const {
    if (GameStatus == GameState::PreWinAnimations) return true;
    for (Item* it : GetItems())
        if (it && it->falling) return false;
    return true;
}

}  // namespace vo
