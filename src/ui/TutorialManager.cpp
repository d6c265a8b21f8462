/*
 * Follows two level events while enabled. A loaded level starts a task that waits for the move
 * search, copies its items and lifts them above the overlay; the start of play stops that task or
 * lowers the items again. Setting showed ends the cycle, after which both handlers return early.
 */
#include "ui/TutorialManager.h"

#include <algorithm>

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

void SetOrder(Component* c, int order) {
    if (c) c->gameObject()->sortingOrder = order;
}

// The move search's move, once it has one whose items are all on the board.
bool MoveFound(const AI* ai) {
    if (!ai || ai->GetCombine().empty()) return false;
    for (const Ref<Item>& it : ai->GetCombine())
        if (!it || it->destroying) return false;
    return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing;
}

}  // namespace

bool TutorialManager::OnFirstLevel() {
    return LevelManager::THIS && LevelManager::THIS->currentLevel == 1;
}

void TutorialManager::OnEnable() {
    // The handlers hold a Ref and test it, so a call after this object is gone does nothing.
    Ref<TutorialManager> self(this);
    loadedToken_ = LevelManager::OnLevelLoaded.Add([self] {
        if (TutorialManager* t = self.Get()) t->CheckNewTarget();
    });
    pressToken_ = LevelManager::OnStartPlay.Add([self] {
        if (TutorialManager* t = self.Get()) t->DisableTutorial();
    });
}

void TutorialManager::OnDisable() {
    LevelManager::OnLevelLoaded.Remove(loadedToken_);
    LevelManager::OnStartPlay.Remove(pressToken_);
    loadedToken_ = pressToken_ = 0;
}

void TutorialManager::CheckNewTarget() {
    if (!OnFirstLevel() || showed) return;
    // A board rebuilt while the highlight still waits keeps the one waiting task.
    if (waiting_.IsValid() && !waiting_.IsDone()) waiting_.Stop();
    waiting_ = WaitForCombine();
}

Task TutorialManager::WaitForCombine() {
    // Checked once a frame. MoveFound also tests AI::THIS for null, which is why the line after
    // the loop can use it directly.
    while (!MoveFound(AI::THIS))
        co_await NextFrame{};
    items = AI::THIS->GetCombine();
    if (items.empty()) co_return;
    // Nearest to the first item first.
    if (Item* first = items.front().Get()) {
        const Vec3 at = first->transform().position();
        std::stable_sort(items.begin(), items.end(), [&at](const Ref<Item>& a, const Ref<Item>& b) {
            const float da = a ? (a->transform().position() - at).Length() : 0;
            const float db = b ? (b->transform().position() - at).Length() : 0;
            return da < db;
        });
    }
    if (OnFirstLevel() && !showed) ShowStarsTutorial();
}

void TutorialManager::DisableTutorial() {
    if (!OnFirstLevel() || showed) return;
    if (waiting_.IsValid() && !waiting_.IsDone()) {
        // A press before the highlight came: the player needs no pointer any more.
        waiting_.Stop();
    }
    // Before the highlight has come, items is still empty and this changes nothing; showed is set
    // all the same, so no highlight follows.
    ChangeLayerNum(kSquareOrder);
    if (GameObject* t = tutorial.Get()) t->SetActive(false);
    showed = true;
}

void TutorialManager::ChangeLayerNum(int num) {
    for (const Ref<Item>& ref : items) {
        Item* it = ref.Get();
        if (!it) continue;  // destroyed meanwhile
        SetOrder(it->square.Get(), num);
        // An item is drawn two orders above its square: 4 and 6 when lifted, 0 and 2 when put
        // back.
        SetOrder(it, num + 2);
    }
}

void TutorialManager::ShowStarsTutorial() {
    if (GameObject* t = tutorial.Get()) t->SetActive(true);
    ChangeLayerNum(kLiftedSquareOrder);
}

}  // namespace vo
