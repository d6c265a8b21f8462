/*
 * Finds the item under a world point by testing a cell-sized box around each square's centre, with
 * the cell size measured between two neighbouring squares.
 */
#include "match/ItemAtPoint.h"

#include <cmath>

#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"

namespace vo {

float SquareSpacing(const Board& board) {
    const Square* first = board.GetSquare(0, 0, false);
    const Square* next =
        board.GetSquare(board.maxCols > 1 ? 1 : 0, board.maxCols > 1 ? 0 : 1, false);
    if (first && next && first != next)
        return Distance(first->transform().position().xy(), next->transform().position().xy());
    return board.squareWidth;
}

Item* ItemOnSquareAt(const Board& board, Vec2 point) {
    const float cell = SquareSpacing(board);
    for (const Ref<Square>& ref : board.squaresArray) {
        const Square* s = ref.Get();
        if (!s || !s->item || s->item->destroying) continue;
        const Vec2 d = s->transform().position().xy() - point;
        // Both edges count, so a point exactly midway between two occupied squares goes to the one
        // earlier in squaresArray.
        if (std::fabs(d.x) <= cell / 2 && std::fabs(d.y) <= cell / 2) return s->item.Get();
    }
    return nullptr;
}

}  // namespace vo
