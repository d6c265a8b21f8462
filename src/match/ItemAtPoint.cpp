#include "match/ItemAtPoint.h"

#include <cmath>

#include "board/Item.h"
#include "board/Square.h"
#include "play/LevelManager.h"

namespace vo {

float SquareSpacing(const LevelManager& lm) {
    const Square* first = lm.GetSquare(0, 0, false);
    const Square* next = lm.GetSquare(lm.maxCols > 1 ? 1 : 0, lm.maxCols > 1 ? 0 : 1, false);
    if (first && next && first != next)
        return Distance(first->transform().position().xy(), next->transform().position().xy());
    return lm.squareWidth;
}

Item* ItemOnSquareAt(const LevelManager& lm, Vec2 point) {
    const float cell = SquareSpacing(lm);
    for (const Ref<Square>& ref : lm.squaresArray) {
        const Square* s = ref.Get();
        if (!s || !s->item || s->item->destroying) continue;
        const Vec2 d = s->transform().position().xy() - point;
        if (std::fabs(d.x) <= cell / 2 && std::fabs(d.y) <= cell / 2) return s->item.Get();
    }
    return nullptr;
}

}  // namespace vo
