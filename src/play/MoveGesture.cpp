/*
 * Converts between board moves and screen points: GestureOf projects a square's rest position
 * through the main camera, and FindHintedMove reads the move search's result.
 */
#include "play/MoveGesture.h"

#include "board/Item.h"
#include "board/Square.h"
#include "match/AI.h"
#include "platform/Camera.h"
#include "play/LevelManager.h"

namespace vo {

namespace {

constexpr float kDragUnits = 0.6f;  // half a square: well past the swap's threshold

}  // namespace

std::optional<MoveGesture> GestureOf(const LevelManager& lm, int col, int row, Vec2 step) {
    Camera* camera = Camera::main();
    const Square* s = lm.GetSquare(col, row, false);
    if (!camera || !s) return std::nullopt;
    // The drag is added in board units before projecting, so its length on screen follows the
    // camera.
    const Vec3 at = s->ItemRestPosition();
    const Vec3 toward{step.x * kDragUnits, step.y * kDragUnits, 0};
    return MoveGesture{camera->WorldToScreenPoint(at).xy(),
                       camera->WorldToScreenPoint(at + toward).xy()};
}

std::optional<HintedMove> FindHintedMove() {
    AI* ai = AI::THIS;
    if (!ai || !ai->FindPossibleMove()) return std::nullopt;
    // The search leaves its answer in tipItem and vDirection; a tip without a square counts as no
    // move.
    const Item* item = ai->tipItem.Get();
    const Square* s = item ? item->square.Get() : nullptr;
    if (!s) return std::nullopt;
    return HintedMove{s->col, s->row, ai->vDirection.xy()};
}

}  // namespace vo
