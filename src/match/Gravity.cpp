// Gravity and refill: the logical fall of items square by square, the animated fall that lets the
// picture catch up, the diagonal slide into squares that cannot be filled from above, and new
// items dropping in. The board's logical state always changes first and at once.
#include <string>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/SoundCues.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace vo {

namespace {

Board* TheBoard() {
    return Board::Current();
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

// An item leaves through the entry it stands on and comes in at the top of the exit: it is put
// just above the exit at once, where its fall into the exit's column starts, and a swirl at
// both ends shows where it went.
void PassPortal(Item& item, Square& entry, Square& exit) {
    const uint64_t frame = Time::frameCount() + 1;  // never 0, the mark of "not yet"
    if (entry.portalShownFrame != frame) {
        entry.portalShownFrame = frame;
        GameObject* field = entry.gameObject()->parent();
        for (const Square* end : {&entry, &exit})
            if (GameObject* swirl = entry.world().Instantiate("Prefabs/PortalSwirl", field)) {
                Vec3 at = end->ItemRestPosition();
                at.z -= 0.4f;
                swirl->transform.SetPosition(at);
                if (auto* pic = swirl->GetComponent<SpriteRenderer>())
                    pic->color = Board::PortalTint(entry.portalPair);
                entry.world().Destroy(swirl, 0.5f);
            }
        SoundCues::Play("portal");
    }
    MoveTo(item, exit);
    // A fall still running towards the entry ends here; the next StartFalling begins afresh.
    ++item.fallGeneration;
    item.falling = false;
    Vec3 at = exit.ItemRestPosition();
    at.y += 1.2f;
    item.transform().SetPosition(at);
}

}  // namespace

bool Square::FallOut() {
    Board* board = TheBoard();
    if (!board || !item) return false;
    Square* below = GetNeighborBottom(false);
    // Items fall through holes to the first real square under them.
    for (int r = row + 2; below && below->IsNone(); ++r)
        below = board->GetSquare(col, r, false);
    if (!below) {
        // Below the lowest square of a column only a portal leads on.
        Square* exit = portal == PortalEnd::ENTRY ? portalPartner.Get() : nullptr;
        if (!exit || !CanReceiveFall(exit->type) || exit->item) return false;
        PassPortal(*item, *this, *exit);
        return true;
    }
    if (!CanReceiveFall(below->type) || below->item) return false;
    item->CheckNeedToFall(below);
    return true;
}

void Item::CheckNeedToFall(Square* target) {
    if (!target) return;
    MoveTo(*this, *target);
}

bool Item::GetNearEmptySquares() {
    Board* board = TheBoard();
    Square* here = square.Get();
    if (!board || !here) return false;
    bool result = false;
    if (here->row < board->maxRows - 1 && here->col < board->maxCols - 1) {
        Square* t = board->GetSquare(here->col + 1, here->row + 1, false);
        if (t && t->CanGoInto() && !t->item && board->MaySlideOutOf(*here, *t)) {
            MoveTo(*this, *t);
            FallingCor(t, true);
            result = true;
        }
    }
    // Tested again from where the item stands now, so it can make two diagonal steps.
    here = square.Get();
    if (here && here->row < board->maxRows - 1 && here->col >= 1) {
        Square* l = board->GetSquare(here->col - 1, here->row + 1, false);
        if (l && l->CanGoInto() && !l->item && board->MaySlideOutOf(*here, *l)) {
            MoveTo(*this, *l);
            FallingCor(l, true);
            result = true;
        }
    }
    return result;
}

void Cascade::GenerateNewItems(bool falling) {
    if (falling && noRefill) return;
    for (int col = 0; col < board.maxCols; ++col)
        for (int row = board.maxRows - 1; row >= 0; --row) {
            Square* s = board.GetSquare(col, row, false);
            if (!s || s->IsNone() || !s->CanGoInto() || s->item) continue;
            // A column under a portal exit is fed from its entry, not from the top.
            if (falling && board.FeedingEntry(col)) break;
            if (!falling || !s->IsHaveSolidAbove()) s->GenItem(falling);
        }
}

void Cascade::CheckItemsPositions() {
    for (Item* it : board.GetItems())
        if (it)
            if (Square* s = it->square.Get()) it->transform().SetPosition(s->ItemRestPosition());
}

bool Cascade::IsAllItemsFallDown() const {
    if (rules->gameStatus() == GameState::PreWinAnimations) return true;
    for (Item* it : board.GetItems())
        if (it && it->falling) return false;
    return true;
}

}  // namespace vo
