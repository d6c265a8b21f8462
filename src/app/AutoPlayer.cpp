/*
 * Drives a swap as a pointer gesture over three frames: StartMove() queues the press, and the next
 * two updates queue the drag and the release, with step_ saying which is due. Between gestures
 * each update reads the game status, then either counts settled frames in quiet_ towards the next
 * move or lets AnswerContinueOffer() time the offer.
 */
#include "app/AutoPlayer.h"

#include <string>

#include "board/Item.h"
#include "match/AI.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/BoardSettled.h"
#include "play/LevelManager.h"

namespace vo::app {

namespace {

constexpr float kDragUnits = 0.6f;  // half a square: well past the swap's threshold

}  // namespace

void AutoPlayer::Update() {
    World& w = world();
    // A gesture under way is finished before the game status is looked at, so a press gets its
    // release even if the status changes.
    if (step_ == 1) {
        w.input.Queue({InputEvent::PointerMove, to_});
        step_ = 2;
        return;
    }
    if (step_ == 2) {
        w.input.Queue({InputEvent::PointerUp, to_});
        step_ = 0;
        quiet_ = 0;
        return;
    }
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    if (lm->gameStatus() == GameState::PreFailed) {
        AnswerContinueOffer();
        return;
    }
    if (lm->gameStatus() != GameState::Playing || !BoardIsSettled(*lm)) {
        quiet_ = 0;
        return;
    }
    // With settleFrames 20 the twentieth settled frame in a row starts the move. If none is found,
    // quiet_ stays up and the search runs again next frame.
    if (++quiet_ >= settleFrames) StartMove();
}

void AutoPlayer::StartMove() {
    AI* ai = AI::THIS;
    Camera* camera = Camera::main();
    if (!ai || !camera || !ai->FindPossibleMove()) return;  // the game reshuffles such a board
    Item* item = ai->tipItem.Get();
    if (!item) return;
    const Vec3 at = item->transform().position();
    const Vec2 from = camera->WorldToScreenPoint(at).xy();
    // Measured in world units and then projected, so the drag's length on screen follows the
    // camera's zoom.
    const Vec3 toWorld = at + ai->vDirection * kDragUnits;
    to_ = camera->WorldToScreenPoint(toWorld).xy();
    world().input.Queue({InputEvent::PointerDown, from});
    step_ = 1;
}

void AutoPlayer::AnswerContinueOffer() {
    GameObject* menus = world().Find("CanvasGlobal");
    GameObject* offer = menus ? menus->transform.Find("PreFailed") : nullptr;
    if (!offer || !offer->activeInHierarchy()) return;
    // Only once the offer waits for an answer: earlier, the answer would be lost.
    const Animator* countdown = offer->GetComponent<Animator>();
    if (countdown && countdown->speed != 0) {
        offerShown_ = 0;
        return;
    }
    offerShown_ += world().time.unscaledDeltaTime;
    if (offerShown_ < offerSeconds) return;
    // Cleared before the click so that a later offer gets its full wait too.
    offerShown_ = 0;
    world().log.Write("Autoplay turns the continue down at frame " +
                      std::to_string(world().frameIndex()));
    if (GameObject* giveUp = offer->transform.Find("GiveUp"))
        if (auto* button = giveUp->GetComponent<Button>()) button->Click();
}

}  // namespace vo::app
