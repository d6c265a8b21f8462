// The cascade loop of one move: destroy the groups, let items fall, refill, slide diagonally and
// go round again while lines remain; then grow a thriving block, check win and loss, free the
// input and start looking for the next move. Every wait sets the pace of the game.
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "match/CombineManager.h"
#include "platform/GameObject.h"
#include "platform/RunningCount.h"
#include "platform/World.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

// Every square that exists and is not a hole, column by column from the left, each column from
// the bottom row up: the order of every board walk of the cascade.
template <class F>
void ForEachSquareBottomUp(const LevelManager& lm, F&& f) {
    for (int col = 0; col < lm.maxCols; ++col)
        for (int row = lm.maxRows - 1; row >= 0; --row)
            if (Square* s = lm.GetSquare(col, row, false); s && !s->IsNone()) f(*s);
}

}  // namespace

Task LevelManager::FallingDown() {
    RunningCount running(this, &LevelManager::cascadesRunning);
    int combo = 0;
    bool nearEmptySquareDetected = false;
    if (AI::THIS) AI::THIS->allowShowTip = false;
    co_await WaitForSeconds{0.1f};

    for (int pass = 1;; ++pass) {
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

        // Twenty sweeps close a gap of up to twenty squares: each moves an item one step.
        for (int sweep = 0; sweep < 20; ++sweep)
            ForEachSquareBottomUp(*this, [](Square& s) { s.FallOut(); });

        if (!nearEmptySquareDetected) co_await WaitForSeconds{0.2f};

        CheckIngredient();
        ForEachSquareBottomUp(*this, [](Square& s) {
            if (Item* it = s.item.Get()) it->StartFalling();
        });
        co_await WaitForSeconds{0.2f};

        GenerateNewItems(true);
        RegenMatches(true);
        co_await WaitForSeconds{0.1f};

        while (!IsAllItemsFallDown())
            co_await WaitForSeconds{0.1f};

        nearEmptySquareDetected = false;
        ForEachSquareBottomUp(*this, [&](Square& s) {
            if (Item* it = s.item.Get(); it && it->GetNearEmptySquares())
                nearEmptySquareDetected = true;
        });
        if (!destroyAnyway.empty()) nearEmptySquareDetected = true;

        if (!GetMatches(FindSeparating::NONE, 3).empty() || nearEmptySquareDetected) {
            if (pass >= maxCascadePasses) {
                Debug::Log("Cascade stopped after " + std::to_string(pass) +
                           " passes: the board keeps making lines");
                break;
            }
            co_await WaitForSeconds{0.1f};
            continue;
        }
        break;
    }

    // Quiet board. An item that a square holds but that believes it stands on another square is
    // the left-over of a broken move: it goes, and says so (the soak test watches for the line).
    for (Item* it : GetItems()) {
        if (!it) continue;
        Square* own = it->square.Get();
        if (own && own->item == it) continue;
        Debug::Log("Removed a stray item at (" + std::to_string(own ? own->col : -1) + ", " +
                   std::to_string(own ? own->row : -1) + ")");
        for (const Ref<Square>& s : squaresArray)
            if (s && s->item == it) s->item = nullptr;
        world().Destroy(it->gameObject());
    }
    if (!thrivingBlockDestroyed) GrowThriving();
    thrivingBlockDestroyed = false;
    if (GameStatus == GameState::Playing && !ingredientFly) CheckWinLose();
    if (combo > 2 && GameStatus == GameState::Playing && !gratzWords.empty()) {
        const int i = Random::Range(0, static_cast<int>(gratzWords.size()));
        if (GameObject* word = gratzWords[static_cast<size_t>(i)].Get()) word->SetActive(true);
        combo = 0;
    }
    latstMatchColor = -1;
    CheckItemsPositions();
    dragBlocked = false;
    if (GameStatus == GameState::Playing && AI::THIS) AI::THIS->CheckPossibleCombines();
}

Task LevelManager::FindMatchDelay() {
    co_await WaitForSeconds{0.2f};
    FallingDown();
}

void LevelManager::FindMatches() {
    FallingDown();
}

bool LevelManager::IsAllDestoyFinished() const {
    GameObject* board = GameField.Get();
    if (!board) return true;
    for (GameObject* obj : board->children()) {
        Item* it = obj->GetComponent<Item>();
        if (!it) {
            if (obj->tag == "Item" && !obj->isDestroying()) return false;
            continue;
        }
        if (it->destroying && !it->animationFinished) return false;
    }
    return true;
}

void LevelManager::CheckIngredient() {
    for (Square* s : GetBottomRow()) {
        Item* it = s->item.Get();
        if (!it || it->currentType != ItemsTypes::INGREDIENT) continue;
        bool listed = false;
        for (const Ref<Item>& r : destroyAnyway)
            listed = listed || r == it;
        if (!listed) destroyAnyway.emplace_back(it);
    }
}

bool LevelManager::IsIngredientFalling() const {
    if (GameStatus == GameState::PreWinAnimations) return true;
    for (Item* it : GetItems())
        if (it && it->currentType == ItemsTypes::INGREDIENT && it->falling) return true;
    return false;
}

}  // namespace vo
