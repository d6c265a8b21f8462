// The cascade loop of one move: destroy the groups, let items fall, refill, slide diagonally and
// go round again while lines remain; then grow a thriving block, spread jam, check win and loss,
// free the input and start looking for the next move. Every wait sets the pace of the game.
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "match/Cascade.h"
#include "match/CombineManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RunningCount.h"
#include "platform/World.h"

namespace vo {

namespace {

// Every square that exists and is not a hole, column by column from the left, each column from
// the bottom row up: the order of every board walk of the cascade.
template <class F>
void ForEachSquareBottomUp(const Board& board, F&& f) {
    for (int col = 0; col < board.maxCols; ++col)
        for (int row = board.maxRows - 1; row >= 0; --row)
            if (Square* s = board.GetSquare(col, row, false); s && !s->IsNone()) f(*s);
}

}  // namespace

Task Cascade::FallingDown() {
    RunningCount running(this, &Cascade::cascadesRunning);
    int combo = 0;
    bool nearEmptySquareDetected = false;
    if (AI::THIS) AI::THIS->allowShowTip = false;
    co_await WaitForSeconds{0.1f};

    for (int pass = 1;; ++pass) {
        ++board.hitPass;
        // Group the lines; this also marks the items that will become specials.
        combinedItems.clear();
        for (const auto& group : combineManager->GetCombine())
            combinedItems.emplace_back(group.begin(), group.end());
        if (!combinedItems.empty()) ++combo;

        // A copy: another loop (a boost, a bomb sweep) may refill the list during the waits.
        const std::vector<std::vector<Ref<Item>>> desrtoyItems = combinedItems;
        for (const auto& group : desrtoyItems)
            for (const Ref<Item>& ref : group) {
                if (ref && ref->currentType != ItemsTypes::NONE) co_await WaitForSeconds{0.1f};
                if (Item* item = ref.Get()) item->DestroyItem(true, "", false);
            }

        // By index: a destruction may add more items to destroy, and they go in this pass too.
        for (size_t i = 0; i < destroyAnyway.size(); ++i) {
            const Ref<Item> ref = destroyAnyway[i];
            if (Item* item = ref.Get()) item->DestroyItem(true, "", true);
        }
        destroyAnyway.clear();

        if (lastDraggedItem) {
            if (lastDraggedItem->nextType != ItemsTypes::NONE) co_await WaitForSeconds{0.5f};
            lastDraggedItem = nullptr;
        }

        while (!IsAllDestoyFinished())
            co_await WaitForSeconds{0.1f};

        // Twenty sweeps close a gap of up to twenty squares: each moves an item one step. A sweep
        // that moved nothing left the board as it found it, so every later one would too.
        for (int sweep = 0; sweep < 20; ++sweep) {
            bool moved = false;
            ForEachSquareBottomUp(board, [&moved](Square& s) { moved |= s.FallOut(); });
            if (!moved) break;
        }

        if (!nearEmptySquareDetected) co_await WaitForSeconds{0.2f};

        CheckIngredient();
        ForEachSquareBottomUp(board, [](Square& s) {
            if (Item* it = s.item.Get()) it->StartFalling();
        });
        co_await WaitForSeconds{0.2f};

        GenerateNewItems(true);
        RegenMatches(true);
        co_await WaitForSeconds{0.1f};

        while (!IsAllItemsFallDown())
            co_await WaitForSeconds{0.1f};

        nearEmptySquareDetected = false;
        ForEachSquareBottomUp(board, [&](Square& s) {
            if (Item* it = s.item.Get(); it && it->GetNearEmptySquares())
                nearEmptySquareDetected = true;
        });
        if (!destroyAnyway.empty()) nearEmptySquareDetected = true;
        // The refill dropped items onto an entry whose exit is still empty: fall on.
        if (board.PortalWaiting()) nearEmptySquareDetected = true;

        if (!GetMatches(FindSeparating::NONE, 3).empty() || nearEmptySquareDetected) {
            if (pass >= maxCascadePasses) {
                Debug::Log("Cascade stopped after " + std::to_string(pass) +
                           " passes: the board keeps making lines");
                break;
            }
            co_await WaitForSeconds{0.1f};
            continue;
        }
        // Settled. After the player's swap the belts move once, when no other loop is still at
        // work on the board; the lines they make (and an ingredient they bring to the exit) go in
        // one more pass of this loop, which costs no move and scores as any cascade does.
        if (beltsDue && cascadesRunning == 1) {
            beltsDue = false;
            if (ShiftBelts()) {
                co_await WaitForSeconds{0.1f};
                while (!IsAllItemsFallDown())
                    co_await WaitForSeconds{0.1f};
                continue;
            }
        }
        break;
    }

    // Quiet board. An item that a square holds but that believes it stands on another square is
    // the left-over of a broken move: it goes, and says so (the soak test watches for the line).
    for (Item* it : board.GetItems()) {
        if (!it) continue;
        Square* own = it->square.Get();
        if (own && own->item == it) continue;
        Debug::Log("Removed a stray item at (" + std::to_string(own ? own->col : -1) + ", " +
                   std::to_string(own ? own->row : -1) + ")");
        for (const Ref<Square>& s : board.squaresArray)
            if (s && s->item == it) s->item = nullptr;
        world().Destroy(it->gameObject());
    }
    if (!board.thrivingBlockDestroyed) board.GrowThriving();
    board.thrivingBlockDestroyed = false;
    // A boost between moves hits crates afresh, not in this cascade's last pass.
    ++board.hitPass;
    // The jam spreads once a move's last cascade is over, and only after a move that cleared none.
    if (board.jamMovePending && cascadesRunning == 1 && rules->gameStatus() == GameState::Playing) {
        board.jamMovePending = false;
        if (!board.jamCleared) board.SpreadJam();
    }
    if (rules->gameStatus() == GameState::Playing && !rules->IngredientFlying())
        rules->CheckWinLose();
    const std::vector<Ref<GameObject>>& gratzWords = rules->PraiseWords();
    if (combo > 2 && rules->gameStatus() == GameState::Playing && !gratzWords.empty()) {
        const int i = Random::Range(0, static_cast<int>(gratzWords.size()));
        if (GameObject* word = gratzWords[static_cast<size_t>(i)].Get()) word->SetActive(true);
        combo = 0;
    }
    latstMatchColor = -1;
    CheckItemsPositions();
    rules->SetDragBlocked(false);
    if (rules->gameStatus() == GameState::Playing && AI::THIS) AI::THIS->CheckPossibleCombines();
}

Task Cascade::FindMatchDelay() {
    co_await WaitForSeconds{0.2f};
    FallingDown();
}

void Cascade::FindMatches() {
    FallingDown();
}

bool Cascade::IsAllDestoyFinished() const {
    GameObject* field = board.GameField.Get();
    if (!field) return true;
    for (GameObject* obj : field->children()) {
        Item* it = obj->GetComponent<Item>();
        if (!it) {
            if (obj->tag == "Item" && !obj->isDestroying()) return false;
            continue;
        }
        if (it->destroying && !it->animationFinished) return false;
    }
    return true;
}

void Cascade::CheckIngredient() {
    for (Square* s : board.GetBottomRow()) {
        // An ingredient on an entry is not at the bottom: it goes on through the portal.
        if (s->portal == PortalEnd::ENTRY && s->portalPartner) continue;
        Item* it = s->item.Get();
        if (!it || it->currentType != ItemsTypes::INGREDIENT) continue;
        bool listed = false;
        for (const Ref<Item>& r : destroyAnyway)
            listed = listed || r == it;
        if (!listed) destroyAnyway.emplace_back(it);
    }
}

bool Cascade::IsIngredientFalling() const {
    if (rules->gameStatus() == GameState::PreWinAnimations) return true;
    for (Item* it : board.GetItems())
        if (it && it->currentType == ItemsTypes::INGREDIENT && it->falling) return true;
    return false;
}

}  // namespace vo
