/*
 * Runs an endless coroutine that waits, asks the move search for a swap and queues it as pointer
 * events: a press, six moves a frame apart, then the release.
 */
#include "app/AutoPlay.h"

#include "board/Item.h"
#include "match/AI.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "play/LevelManager.h"

namespace vo::app {

void AutoPlay::Start() {
    Play();
}

Task AutoPlay::Play() {
    for (;;) {
        // Waiting first keeps each `continue` below from spinning: a failed check costs another
        // pause, not a busy loop inside one frame.
        co_await WaitForSeconds{pauseSeconds};
        LevelManager* lm = LevelManager::THIS;
        if (!lm || lm->gameStatus() != GameState::Playing || lm->DragBlocked()) continue;
        AI* ai = AI::THIS;
        if (!ai) ai = gameObject()->AddComponent<AI>();
        Camera* cam = Camera::main();
        if (!cam || !ai->FindPossibleMove()) continue;
        Item* mover = ai->tipItem.Get();
        if (!mover) continue;
        const Vec3 from3 = cam->WorldToScreenPoint(mover->transform().position());
        const Vec2 from{from3.x, from3.y};
        // With vDirection (1, 0) and dragPixels 70 the drag ends 70 screen pixels along x from the
        // piece.
        const Vec2 to = from + Vec2{ai->vDirection.x, ai->vDirection.y} * dragPixels;
        InputState& in = world().input;
        in.Queue({InputEvent::PointerDown, from});
        for (int i = 1; i <= 6; ++i) {
            co_await NextFrame{};
            in.Queue({InputEvent::PointerMove, from + (to - from) * (static_cast<float>(i) / 6.f)});
        }
        co_await NextFrame{};
        in.Queue({InputEvent::PointerUp, to});
    }
}

}  // namespace vo::app
