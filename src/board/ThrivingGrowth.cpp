// The spread of thriving blocks on a quiet board: at most one block grows per cascade, and none
// after a move that broke one.
#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Random.h"

namespace vo {

void Board::GrowThriving() {
    if (!thrivingBlockDestroyed) {
        bool grown = false;
        for (int col = 0; col < maxCols && !grown; ++col)
            for (int row = maxRows - 1; row >= 0 && !grown; --row) {
                Square* t = GetSquare(col, row, false);
                if (!t || t->type != SquareTypes::THRIVING) continue;
                for (Square* n : t->GetAllNeghbors()) {
                    if (!n->CanGoInto()) continue;
                    if (Random::Range(0, 5) != 0) continue;  // each open neighbour in turn, 1 in 5
                    Item* it = n->item.Get();
                    // A belt keeps its square free of blocks: its item must be able to ride on.
                    if (n->type != SquareTypes::EMPTY || n->belt != BeltDir::None || !it ||
                        it->currentType != ItemsTypes::NONE)
                        continue;
                    CreateObstacles(n->col, n->row, n, SquareTypes::THRIVING);
                    grown = true;
                    break;
                }
            }
    }
    thrivingBlockDestroyed = false;
}

}  // namespace vo
